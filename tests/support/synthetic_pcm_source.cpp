/*
 * Plays the part of an audio capture by emitting sample blocks on demand, and generates tones,
 * silence and ramps to feed it. Blocks flow only between start() and a stop or break-off.
 */
#include "support/synthetic_pcm_source.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lirafon::test {

void SyntheticPcmSource::start()
{
    if (failOnStart)
        throw std::runtime_error("no audio input device");
    m_running = true;
}

void SyntheticPcmSource::feed(const QList<float>& samples, qsizetype blockSize)
{
    // With blocks of 4410, 10000 samples go out as 4410, 4410 and 1180. The running flag is
    // checked before each block, so a directly connected receiver can stop the rest. blockSize
    // must be positive for the loop to advance.
    for (qsizetype at = 0; at < samples.size() && m_running; at += blockSize)
        emit this->samples(samples.mid(at, blockSize));
}

void SyntheticPcmSource::breakOff(const QString& message)
{
    m_running = false;
    emit failed(message);
}

std::function<std::unique_ptr<PcmSource>()> SyntheticPcmSources::factory(bool failOnStart)
{
    return [this, failOnStart] {
        auto source = std::make_unique<SyntheticPcmSource>();
        source->failOnStart = failOnStart;
        // This pointer does not own the source and dangles once the caller destroys it.
        last = source.get();
        return std::unique_ptr<PcmSource>(std::move(source));
    };
}

QList<float> tone(double seconds, double frequency, double amplitude)
{
    const qsizetype count = qsizetype(std::llround(seconds * PcmSource::sampleRate));
    QList<float> samples(count);
    for (qsizetype i = 0; i < count; ++i)
        samples[i] = float(amplitude * std::sin(2 * std::numbers::pi * frequency * double(i) / PcmSource::sampleRate));
    return samples;
}

QList<float> silence(double seconds)
{
    return QList<float>(qsizetype(std::llround(seconds * PcmSource::sampleRate)), 0.0f);
}

QList<float> ramp(qsizetype samples)
{
    QList<float> values(samples);
    // Four samples give 0.25, 0.5, 0.75 and 1, so the first is above zero.
    for (qsizetype i = 0; i < samples; ++i)
        values[i] = float(double(i + 1) / double(samples));
    return values;
}

} // namespace lirafon::test
