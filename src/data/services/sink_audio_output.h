#pragma once

#include "data/services/audio_output.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

namespace lirafon {

// Plays through Qt Multimedia on the default output device, fed in push mode. The device is
// opened when the first samples come; without one, playing fails with failure().
class SinkAudioOutput final : public AudioOutput
{
public:
    SinkAudioOutput();
    ~SinkAudioOutput() override;

    bool open(int sampleRate) override;
    void write(QByteArrayView samples) override;
    qint64 playedMs() override;
    void clear() override;
    QString failure() const override;

private:
    // Opens the default device for the format on first use; false when there is none for it.
    bool openDevice();
    void feed();

    QAudioFormat m_format;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr;
    bool m_noDevice = false;
    QByteArray m_queued;
    QTimer m_feedTimer;
};

} // namespace lirafon
