#pragma once

#include "domain/entities/document_analysis.h"

#include <QList>
#include <QStringView>

namespace lirafon::TextAnalysis {

inline constexpr qsizetype maxKeySentences = 6;
inline constexpr qsizetype maxNames = 25;

// The sentences that best summarise a French text, at most maxKeySentences, in text order: those
// richest in the text's frequent content words (all of them for a text of so few sentences).
QList<KeySentence> summarise(QStringView text);

// The capitalised names, alone or after a title, that recur at least three times, most frequent
// first, at most maxNames. A word only counts as a name once it was seen inside a sentence.
QList<DetectedName> findNames(QStringView text);

// Both of the above, splitting the text into sentences and words once.
DocumentAnalysis analyse(QStringView text);

} // namespace lirafon::TextAnalysis
