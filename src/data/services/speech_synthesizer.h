#pragma once

#include "data/models/voice_option.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

namespace lirafon {

// A request the text-to-speech engine could not carry out.
class SpeechSynthesizerError : public std::runtime_error
{
public:
    explicit SpeechSynthesizerError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The text-to-speech engine below the speech service: requests that may throw
// SpeechSynthesizerError, and callbacks as signals on the UI thread.
class SpeechSynthesizer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Set, later speak requests return only when their utterance has ended.
    virtual QCoro::Task<> awaitSpeakCompletion(bool wait) = 0;
    virtual QCoro::Task<QStringList> languages() = 0;
    // In the engine's order; a voice without a locale is left out.
    virtual QCoro::Task<QList<VoiceOption>> voices() = 0;
    // 1.0 is the engine's normal rate, pitch and full volume.
    virtual QCoro::Task<> setRate(double rate) = 0;
    virtual QCoro::Task<> setPitch(double pitch) = 0;
    virtual QCoro::Task<> setVolume(double volume) = 0;
    virtual QCoro::Task<> setLanguage(QString tag) = 0;
    virtual QCoro::Task<> setVoice(VoiceOption voice) = 0;
    virtual QCoro::Task<> speak(QString text) = 0;
    virtual QCoro::Task<> stop() = 0;

signals:
    void started();
    void completed();
    void cancelled();
    // The payload is null when the engine gives none.
    void failed(const QVariant& payload);
    // UTF-16 offsets [start, end) of the spoken word in the text of the current utterance.
    void wordProgress(qsizetype start, qsizetype end);
};

} // namespace lirafon
