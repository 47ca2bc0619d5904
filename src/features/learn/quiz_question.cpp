/*
 * Gives each kind of question the key of its instruction line, and judges typed answers.
 */
#include "features/learn/quiz_question.h"

#include "core/utils/french_words.h"
#include "core/utils/white_space.h"

namespace lirafon {

QuizQuestion::~QuizQuestion() = default;

QString RecallQuestion::prompt() const
{
    return u"learn.quiz.remember"_qs;
}

QString WriteQuestion::prompt() const
{
    return u"learn.quiz.typeMissing"_qs;
}

bool WriteQuestion::isCorrect(const QString& text) const
{
    // Both sides go through the same fold, so a difference that folding removes is not a mistake;
    // only the typed text is trimmed first.
    return FrenchWords::fold(WhiteSpace::trimmedView(text)) == FrenchWords::fold(entry().word);
}

QString ReverseNoteQuestion::prompt() const
{
    return u"learn.quiz.meaning"_qs;
}

QString NoteQuestion::prompt() const
{
    return u"learn.quiz.whichWord"_qs;
}

QString ClozeQuestion::prompt() const
{
    return u"learn.quiz.missingWord"_qs;
}

} // namespace lirafon
