#pragma once

#include "features/learn/quiz_question.h"

#include <memory>

namespace lirafon {

// Where a quiz stands. Immutable: each step gives a new value that carries the same list of
// questions.
class QuizProgress
{
public:
    explicit QuizProgress(QuizQuestions questions)
        : m_questions(std::make_shared<const QuizQuestions>(std::move(questions)))
    {}

    const QuizQuestions& questions() const { return *m_questions; }
    qsizetype count() const { return m_questions->size(); }
    // The current question; equal to count() once the last one was passed.
    qsizetype index() const { return m_index; }
    // Right answers so far.
    qsizetype correct() const { return m_correct; }
    // None once the last question was passed.
    const QuizQuestion* current() const { return m_index < count() ? m_questions->at(m_index).get() : nullptr; }
    // Right answers over questions; 0 for a quiz without questions.
    double score() const { return count() == 0 ? 0.0 : double(m_correct) / double(count()); }

    QuizProgress answered(bool right) const { return {m_questions, m_index, m_correct + (right ? 1 : 0)}; }
    QuizProgress advanced() const { return {m_questions, m_index + 1, m_correct}; }

private:
    QuizProgress(std::shared_ptr<const QuizQuestions> questions, qsizetype index, qsizetype correct)
        : m_questions(std::move(questions)), m_index(index), m_correct(correct)
    {}

    std::shared_ptr<const QuizQuestions> m_questions;
    qsizetype m_index = 0;
    qsizetype m_correct = 0;
};

} // namespace lirafon
