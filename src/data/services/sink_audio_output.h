#pragma once

#include "data/services/audio_output.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

namespace lirafon {

// Plays through Qt Multimedia on the default output device, fed in push mode.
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
    void feed();

    QAudioFormat m_format;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr;
    QByteArray m_queued;
    QTimer m_feedTimer;
};

} // namespace lirafon
