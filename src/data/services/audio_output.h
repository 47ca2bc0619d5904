#pragma once

#include <QByteArrayView>
#include <QString>

namespace lirafon {

// Where synthesized speech is played: mono signed 16-bit samples, played in the order written.
// Used on the UI thread only.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    // Prepares the output for this sample rate; false when there is no output device.
    virtual bool open(int sampleRate) = 0;
    // Queues samples behind those already queued.
    virtual void write(QByteArrayView samples) = 0;
    // Milliseconds of the queued audio heard since the last clear.
    virtual qint64 playedMs() = 0;
    // Drops everything queued; the played time starts again from zero.
    virtual void clear() = 0;
    // Why playing stopped for good, or empty while the output works.
    virtual QString failure() const = 0;
};

} // namespace lirafon
