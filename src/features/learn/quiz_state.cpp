/*
 * Flattens an optional quiz into one value for the views, in three stages: no quiz leaves the
 * defaults, a held quiz fills the counters, and a current question fills the rest. Fields that a
 * question's kind does not use keep their defaults.
 */
#include "features/learn/quiz_state.h"

namespace lirafon {

QuizState QuizState::of(const std::optional<QuizProgress>& quiz)
{
    QuizState state;
    if (!quiz)
        return state;
    state.active = true;
    state.index = int(quiz->index());
    state.count = int(quiz->count());
    state.correct = int(quiz->correct());
    state.score = quiz->score();
    const QuizQuestion* question = quiz->current();
    // A finished quiz still reports its totals: after 4 questions with 3 right, index and count
    // are 4 and score is 0.75.
    if (!question)
        return state;

    state.hasQuestion = true;
    state.kind = enumName(question->kind());
    state.promptKey = question->prompt();
    const VocabularyEntry& entry = question->entry();
    switch (question->kind()) {
    case QuizQuestion::Kind::recall:
    case QuizQuestion::Kind::reverseNote:
        state.prompt = entry.word;
        break;
    case QuizQuestion::Kind::write: {
        // The static casts rely on each concrete question class passing its own fixed kind to the
        // base constructor.
        const auto& write = static_cast<const WriteQuestion&>(*question);
        state.prompt = write.sentence();
        state.hint = write.hint();
        break;
    }
    case QuizQuestion::Kind::cloze:
        state.prompt = static_cast<const ClozeQuestion&>(*question).sentence();
        break;
    case QuizQuestion::Kind::note:
        state.prompt = static_cast<const NoteQuestion&>(*question).note();
        break;
    }
    // Covers the three choice kinds at once; recall and write give null here, so answerIndex stays
    // -1.
    if (const auto* choice = dynamic_cast<const ChoiceQuestion*>(question)) {
        state.options = choice->options();
        state.answerIndex = int(choice->answerIndex());
    }
    state.entryId = entry.id;
    state.word = entry.word;
    state.hasNote = entry.note.has_value();
    state.note = entry.note.value_or(QString());
    state.hasContext = entry.context.has_value();
    state.context = entry.context.value_or(QString());
    state.box = entry.box;
    return state;
}

} // namespace lirafon
