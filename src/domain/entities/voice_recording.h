#pragma once

#include "domain/entities/duration.h"
#include "domain/entities/practice_focus.h"
#include "domain/entities/speaking_analysis.h"
#include "domain/entities/speaking_exercise.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lirafon {

// One recorded speaking take: a row of the recordings table and its audio file.
struct VoiceRecording
{
    PracticeFocus focus = PracticeFocus::text;
    SpeakingAnalysis analysis;
    // The row id, equal to the audio file's name without its extension.
    QString id;
    SpeakingExercise exercise = SpeakingExercise::readAloud;
    QString path;
    // From the start of recording to its stop; stored in whole seconds.
    Duration duration{0};
    // When recording started.
    QDateTime createdAt;
    // Words of the passage, 0 without a passage.
    qint64 words = 0;
    std::optional<QString> documentId;
    std::optional<QString> quote;
    qint64 passageStart = 0;
    // Exclusive.
    qint64 passageEnd = 0;

    // None for a take told from memory, whose words are not the passage's.
    std::optional<qint64> wordsPerMinute() const;
};

} // namespace lirafon
