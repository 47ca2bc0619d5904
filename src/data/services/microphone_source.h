#pragma once

#include "data/services/audio_capture.h"
#include "data/services/pcm_source.h"

#include <QByteArray>
#include <memory>

namespace lirafon {

// Captures from one audio input through the media engine, loaded at the first start. The
// capture applies no automatic gain, echo cancellation or noise suppression of its own.
class MicrophoneSource final : public PcmSource
{
    Q_OBJECT

public:
    // The input of this device id, or the system's default one for an empty id. An input this
    // computer does not have fails at start.
    explicit MicrophoneSource(QByteArray deviceId = {}, QObject* parent = nullptr);
    ~MicrophoneSource() override;

    void start() override;
    void stop() override;

    // The system's default input.
    static std::unique_ptr<PcmSource> defaultInput();

private:
    QByteArray m_deviceId;
    std::unique_ptr<AudioCapture> m_capture;
};

} // namespace lirafon
