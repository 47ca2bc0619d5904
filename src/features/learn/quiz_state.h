#pragma once

#include "features/learn/quiz_progress.h"

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace lirafon {

// The quiz as the views read it, with its current question in one value.
struct QuizState
{
    Q_GADGET
    QML_VALUE_TYPE(quizState)
    // A quiz is held.
    Q_PROPERTY(bool active MEMBER active CONSTANT)
    Q_PROPERTY(int index MEMBER index CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(int correct MEMBER correct CONSTANT)
    // Right answers over questions, 0 to 1.
    Q_PROPERTY(double score MEMBER score CONSTANT)
    // False without a quiz and once the last question was passed.
    Q_PROPERTY(bool hasQuestion MEMBER hasQuestion CONSTANT)

    // The current question: "recall", "write", "cloze", "note" or "reverseNote".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    // The interface-string key of the instruction line.
    Q_PROPERTY(QString promptKey MEMBER promptKey CONSTANT)
    // What the prompt box shows: the word as saved, the blanked sentence or the note.
    Q_PROPERTY(QString prompt MEMBER prompt CONSTANT)
    // The choices in display order; empty for a recall or typed question.
    Q_PROPERTY(QStringList options MEMBER options CONSTANT)
    // The right choice, -1 without choices.
    Q_PROPERTY(int answerIndex MEMBER answerIndex CONSTANT)
    // The typed question's hint, e.g. "m… (6 lettres)".
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)

    // The word asked about, with the box it had when the quiz was built.
    Q_PROPERTY(QString entryId MEMBER entryId CONSTANT)
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(bool hasNote MEMBER hasNote CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(bool hasContext MEMBER hasContext CONSTANT)
    Q_PROPERTY(QString context MEMBER context CONSTANT)
    Q_PROPERTY(int box MEMBER box CONSTANT)

public:
    static QuizState of(const std::optional<QuizProgress>& quiz);

    bool active = false;
    int index = 0;
    int count = 0;
    int correct = 0;
    double score = 0;
    bool hasQuestion = false;
    QString kind;
    QString promptKey;
    QString prompt;
    QStringList options;
    int answerIndex = -1;
    QString hint;
    QString entryId;
    QString word;
    bool hasNote = false;
    QString note;
    bool hasContext = false;
    QString context;
    int box = 0;
};

} // namespace lirafon
