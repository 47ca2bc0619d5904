#pragma once

#include "core/utils/clock.h"
#include "data/services/audio_output.h"

namespace lirafon::test {

// An output that plays in virtual time: queued audio is heard as the clock advances, and
// nothing is heard while the queue is empty.
class VirtualAudioOutput final : public AudioOutput
{
public:
    explicit VirtualAudioOutput(Clock& clock, bool hasDevice = true) : m_clock(clock), m_hasDevice(hasDevice) {}

    bool open(int sampleRate) override;
    void write(QByteArrayView samples) override;
    qint64 playedMs() override;
    void clear() override;
    QString failure() const override { return m_failure; }

    // Milliseconds of audio queued since the last clear.
    qint64 queuedMs() const;
    // From now on the output reports this failure.
    void fail(const QString& failure) { m_failure = failure; }

private:
    void play();

    Clock& m_clock;
    bool m_hasDevice;
    int m_sampleRate = 0;
    qint64 m_queuedSamples = 0;
    qint64 m_playedMs = 0;
    qint64 m_lastMs = 0;
    QString m_failure;
};

} // namespace lirafon::test
