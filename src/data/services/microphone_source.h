#pragma once

#include "data/services/pcm_source.h"

#include <QAudioDevice>
#include <QByteArray>
#include <memory>

class QAudioSource;
class QIODevice;

namespace lirafon {

// Captures from one audio input through Qt Multimedia. The capture applies no automatic gain,
// echo cancellation or noise suppression of its own.
class MicrophoneSource final : public PcmSource
{
    Q_OBJECT

public:
    // A null device (no input on this computer) fails at start.
    explicit MicrophoneSource(QAudioDevice device, QObject* parent = nullptr);
    ~MicrophoneSource() override;

    void start() override;
    void stop() override;

    // The system's default input.
    static std::unique_ptr<PcmSource> defaultInput();

private:
    void readAvailable();
    void onStateChanged();

    QAudioDevice m_device;
    // A child of this source, deleted later: it may be the sender of the signal being handled.
    QAudioSource* m_source = nullptr;
    QIODevice* m_input = nullptr;
    // Bytes of a frame that has not arrived whole yet.
    QByteArray m_partial;
};

} // namespace lirafon
