#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace lirafon::FrenchWords {

// The accent-free lower-case form under which vocabulary words are matched. Folding can change a
// text's length (œ gives oe, İ two units): when `sources` is given it receives, for every code
// unit of the result, the offset in `text` of the character it came from, and one closing entry
// holding the length of `text`.
QString fold(QStringView text, QList<qsizetype>* sources = nullptr);

// True when the lower-cased word (accents kept) is one of the French function words: articles,
// determiners, pronouns, common verb forms, prepositions, conjunctions, adverbs, elided forms.
bool isStopWord(QStringView word);

} // namespace lirafon::FrenchWords
