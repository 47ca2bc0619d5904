/*
 * Plays queued audio as the injected clock advances, capping the time heard at the time queued.
 */
#include "support/virtual_audio_output.h"

#include <algorithm>

namespace lirafon::test {

bool VirtualAudioOutput::open(int sampleRate)
{
    m_sampleRate = sampleRate;
    m_lastMs = m_clock.monotonicMs();
    return m_hasDevice;
}

qint64 VirtualAudioOutput::queuedMs() const
{
    return m_sampleRate > 0 ? m_queuedSamples * 1000 / m_sampleRate : 0;
}

void VirtualAudioOutput::play()
{
    const qint64 now = m_clock.monotonicMs();
    m_playedMs = std::min(m_playedMs + (now - m_lastMs), queuedMs());
    m_lastMs = now;
}

void VirtualAudioOutput::write(QByteArrayView samples)
{
    // Settles the elapsed time against the old queue first; otherwise time spent with an empty
    // queue would count as playing these samples.
    play();
    m_queuedSamples += samples.size() / 2;
}

qint64 VirtualAudioOutput::playedMs()
{
    play();
    return m_playedMs;
}

void VirtualAudioOutput::clear()
{
    play();
    m_queuedSamples = 0;
    m_playedMs = 0;
}

} // namespace lirafon::test
