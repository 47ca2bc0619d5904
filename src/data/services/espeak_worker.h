#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <functional>
#include <optional>

namespace lirafon {

// Every call into espeak-ng, made on the one thread that may make them: the library keeps
// global state. Jobs run in the order they were handed in.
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

    static EspeakWorker& instance();

    // Initialises the library once for the process, never through the legacy call that exits
    // when the data is missing.
    QFuture<Started> start();
    QFuture<QList<Voice>> voices();
    QFuture<Error> setParameter(Parameter parameter, int value);
    // A language or voice the library does not have keeps the current voice.
    QFuture<Error> setLanguage(QString tag);
    QFuture<Error> setVoice(QString name);
    // Text in UTF-8 without NUL characters.
    void synthesize(QByteArray utf8, Delivery deliver);

private:
    EspeakWorker();

    QThreadPool m_thread;
};

} // namespace lirafon
