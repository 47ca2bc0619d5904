/*
 * Forwards playback to an output made by the media engine, which is loaded on the first open().
 * Until that has succeeded, writing and clearing do nothing, the played time is 0 and the failure
 * text is empty.
 */
#include "data/services/system_audio_output.h"

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"

#include <QDebug>

namespace lirafon {

SystemAudioOutput::SystemAudioOutput() = default;

SystemAudioOutput::~SystemAudioOutput() = default;

bool SystemAudioOutput::open(int sampleRate)
{
    // A failed load leaves m_output null, so the next open() tries again; once made, the output is
    // reused for later opens.
    if (!m_output) {
        QString failure;
        const auto make =
            engineFunction<&lirafon_engine_make_audio_output>("media", "lirafon_engine_make_audio_output", failure);
        if (!make) {
            qWarning().noquote() << "no audio output:" << failure;
            return false;
        }
        m_output.reset(make());
    }
    return m_output->open(sampleRate);
}

void SystemAudioOutput::write(QByteArrayView samples)
{
    if (m_output)
        m_output->write(samples);
}

qint64 SystemAudioOutput::playedMs()
{
    return m_output ? m_output->playedMs() : 0;
}

void SystemAudioOutput::clear()
{
    if (m_output)
        m_output->clear();
}

QString SystemAudioOutput::failure() const
{
    return m_output ? m_output->failure() : QString();
}

} // namespace lirafon
