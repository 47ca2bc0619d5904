#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lirafon {

// Every call into espeak-ng, made on the one thread that may make them: the library keeps
// global state. Jobs run in the order they were handed in. The library is in the media engine,
// loaded the first time speech is wanted.
class EspeakWorker
{
public:
    // None when the call succeeded.
    using Error = std::optional<QString>;

    struct Started
    {
        Error error;
        int sampleRate = 0;
    };

    struct Voice
    {
        QString name;
        // Most preferred first.
        QStringList languages;
    };

    enum class Parameter { rate, pitch, volume };

    // A word as espeak reports it: 1-based code-point position and length in the text, and the
    // moment its sound starts, in milliseconds from the start of the utterance.
    struct Word
    {
        int textPosition;
        int length;
        qint64 audioMs;
    };

    // One buffer of mono 16-bit samples with the words that start in it; the last piece of an
    // utterance carries no samples, and the error when synthesis failed.
    struct Piece
    {
        QByteArray samples;
        QList<Word> words;
        bool last = false;
        Error error;
    };

    // Called on the worker for each piece; returning false abandons the utterance.
    using Delivery = std::function<bool(Piece)>;

    // The one worker of the process; null when the media engine cannot be loaded, with the
    // reason in `failure`.
    static EspeakWorker* system(QString& failure);

    virtual ~EspeakWorker() = default;

    // Initialises the library once for the process, never through the legacy call that exits
    // when the data is missing.
    virtual QFuture<Started> start() = 0;
    virtual QFuture<QList<Voice>> voices() = 0;
    virtual QFuture<Error> setParameter(Parameter parameter, int value) = 0;
    // A language or voice the library does not have keeps the current voice.
    virtual QFuture<Error> setLanguage(QString tag) = 0;
    virtual QFuture<Error> setVoice(QString name) = 0;
    // Text in UTF-8 without NUL characters.
    virtual void synthesize(QByteArray utf8, Delivery deliver) = 0;
};

} // namespace lirafon
