/*
 * Forwards the blocks and failures of one audio capture as the signals of PcmSource. The capture
 * is made by the media engine at the first start, reused by later ones and stopped by the
 * destructor.
 */
#include "data/services/microphone_source.h"

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"

#include <stdexcept>

namespace lirafon {

MicrophoneSource::MicrophoneSource(QByteArray deviceId, QObject* parent)
    : PcmSource(parent), m_deviceId(std::move(deviceId))
{}

MicrophoneSource::~MicrophoneSource()
{
    stop();
}

std::unique_ptr<PcmSource> MicrophoneSource::defaultInput()
{
    return std::make_unique<MicrophoneSource>();
}

void MicrophoneSource::start()
{
    // A failed load leaves m_capture empty, so a later start tries again.
    if (!m_capture) {
        QString failure;
        const auto make =
            engineFunction<&lirafon_engine_make_audio_capture>("media", "lirafon_engine_make_audio_capture", failure);
        if (!make)
            throw std::runtime_error("the audio engine could not be loaded: " + failure.toStdString());
        m_capture.reset(make(m_deviceId));
    }
    // Both callbacks hold this, so the capture must be stopped before the source is gone.
    m_capture->start(sampleRate, {[this](const QList<float>& block) { emit samples(block); },
                                  [this](const QString& message) { emit failed(message); }});
}

void MicrophoneSource::stop()
{
    if (m_capture)
        m_capture->stop();
}

} // namespace lirafon
