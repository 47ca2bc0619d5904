#pragma once

#include "domain/entities/vocabulary_entry.h"
#include "features/learn/quiz_question.h"
#include "features/learn/random_source.h"

#include <QList>

namespace lirafon {

// Turns saved words into quiz questions, one per word, choosing each question's kind from the
// word's box, its context, its note and the wrong answers that can be found for it. Wrong
// answers come from the other saved words and from words gathered in every saved context.
//
// The draws of one question, in this order: the shuffle of its word candidates (when they are
// gathered), then, for a word without a blank but with a note, the shuffle of the note
// candidates and the one truth value, and last the shuffle of the options. Every shuffle is
// `shuffle` of random_source.h.
namespace QuizBuilder {

// `entries` are the words to ask, in asking order; `allWords` is the whole vocabulary, newest
// first. Draws from a new source seeded from the system.
QuizQuestions build(const QList<VocabularyEntry>& entries, const QList<VocabularyEntry>& allWords);
QuizQuestions build(const QList<VocabularyEntry>& entries, const QList<VocabularyEntry>& allWords,
                    RandomSource& random);

} // namespace QuizBuilder

} // namespace lirafon
