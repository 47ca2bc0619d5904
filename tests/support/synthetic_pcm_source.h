#pragma once

#include "data/services/pcm_source.h"

#include <functional>
#include <memory>

namespace lirafon::test {

// A PCM source whose sound the test hands over block by block, with switches for the ways a
// capture goes wrong.
class SyntheticPcmSource final : public PcmSource
{
    Q_OBJECT

public:
    void start() override;
    void stop() override { m_running = false; }

    // Delivers the samples in blocks of at most blockSize, as a capture would; nothing when stopped.
    void feed(const QList<float>& samples, qsizetype blockSize = 4410);
    // Capture breaks off with this message.
    void breakOff(const QString& message);

    // start() throws.
    bool failOnStart = false;

private:
    bool m_running = false;
};

// A factory for the recorder that keeps a pointer to the last source it made.
struct SyntheticPcmSources
{
    SyntheticPcmSource* last = nullptr;
    std::function<std::unique_ptr<PcmSource>()> factory(bool failOnStart = false);
};

// seconds of a sine of the frequency and peak amplitude at 44,100 Hz.
QList<float> tone(double seconds, double frequency = 440, double amplitude = 0.5);
QList<float> silence(double seconds);
// Rises linearly from 0 to 1 over the number of samples.
QList<float> ramp(qsizetype samples);

} // namespace lirafon::test
