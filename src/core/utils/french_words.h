#pragma once

#include <QString>
#include <QStringView>

namespace lirafon::FrenchWords {

// The accent-free lower-case form under which vocabulary words are matched.
QString fold(QStringView text);

// True when the lower-cased word (accents kept) is one of the French function words: articles,
// determiners, pronouns, common verb forms, prepositions, conjunctions, adverbs, elided forms.
bool isStopWord(QStringView word);

} // namespace lirafon::FrenchWords
