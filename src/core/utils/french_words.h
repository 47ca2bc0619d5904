#pragma once

#include "core/utils/text_folding.h"

#include <QString>
#include <QStringView>

namespace lirafon::FrenchWords {

// The accent-free lower-case form under which vocabulary words are matched. Folding can change a
// text's length (œ gives oe, İ two units): when `sources` is given it tells, for every code unit
// of the result, the offset in `text` of the character it came from.
QString fold(QStringView text, TextFolding::SourceMap* sources = nullptr);

// True when the lower-cased word (accents kept) is one of the French function words: articles,
// determiners, pronouns, common verb forms, prepositions, conjunctions, adverbs, elided forms.
bool isStopWord(QStringView word);

} // namespace lirafon::FrenchWords
