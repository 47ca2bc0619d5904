#pragma once

#include "domain/entities/voice_recording.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// A stored take as its tile reads it: `RecordingTile { take: Speak.lastTake }`.
struct TakeValue
{
    Q_GADGET
    QML_VALUE_TYPE(take)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    // The exercise's and the focus's member names, e.g. "fromMemory", "slam".
    Q_PROPERTY(QString exercise MEMBER exercise CONSTANT)
    Q_PROPERTY(QString exerciseTitle MEMBER exerciseTitle CONSTANT)
    Q_PROPERTY(QString focus MEMBER focus CONSTANT)
    Q_PROPERTY(QString focusTitle MEMBER focusTitle CONSTANT)
    // Whole seconds, as stored.
    Q_PROPERTY(qint64 seconds MEMBER seconds CONSTANT)
    // The review's form of those seconds: "45 s", "1 min 15 s", "62 min 05 s" (never hours).
    Q_PROPERTY(QString durationLabel READ durationLabel CONSTANT)
    Q_PROPERTY(bool hasWordsPerMinute MEMBER hasWordsPerMinute CONSTANT)
    Q_PROPERTY(qint64 wordsPerMinute MEMBER wordsPerMinute CONSTANT)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt CONSTANT)
    Q_PROPERTY(bool hasQuote MEMBER hasQuote CONSTANT)
    Q_PROPERTY(QString quote MEMBER quote CONSTANT)

public:
    TakeValue() = default;
    explicit TakeValue(const VoiceRecording& take);

    QString durationLabel() const;

    QString id;
    QString exercise;
    QString exerciseTitle;
    QString focus;
    QString focusTitle;
    qint64 seconds = 0;
    bool hasWordsPerMinute = false;
    qint64 wordsPerMinute = 0;
    QDateTime createdAt;
    bool hasQuote = false;
    QString quote;

    friend bool operator==(const TakeValue&, const TakeValue&) = default;
};

} // namespace lirafon
