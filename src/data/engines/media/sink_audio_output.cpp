/*
 * Queues 16-bit mono samples and pushes them to a QAudioSink as fast as its buffer takes them.
 * write() has no effect until open() has succeeded; it starts the device on first use, and feed()
 * then passes on what fits, with a timer repeating feed() while a remainder waits. clear() drops
 * the queue and stops the sink, and the next write() starts it again.
 */
#include "data/engines/engine_entries.h"
#include "data/services/audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace lirafon {

namespace {
// How often queued audio is handed on to the device while there is some.
constexpr int feedIntervalMs = 20;
} // namespace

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
    // Belongs to the sink, which hands it out from start(); null before the first write() and
    // after clear().
    QIODevice* m_device = nullptr;
    QByteArray m_queued;
    QTimer m_feedTimer;
};

SinkAudioOutput::SinkAudioOutput()
{
    m_feedTimer.setInterval(feedIntervalMs);
    QObject::connect(&m_feedTimer, &QTimer::timeout, [this] { feed(); });
}

SinkAudioOutput::~SinkAudioOutput() = default;

bool SinkAudioOutput::open(int sampleRate)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    m_format.setSampleRate(sampleRate);
    m_format.setChannelCount(1);
    m_format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(m_format))
        return false;
    m_sink = std::make_unique<QAudioSink>(device, m_format);
    return true;
}

void SinkAudioOutput::write(QByteArrayView samples)
{
    if (!m_sink)
        return;
    m_queued.append(samples);
    if (!m_device)
        m_device = m_sink->start();
    feed();
}

void SinkAudioOutput::feed()
{
    if (!m_device)
        return;
    const qsizetype frame = m_format.bytesPerFrame();
    // Rounded down to whole frames so that no sample is split: with 2-byte frames, 4097 free bytes
    // allow 4096.
    const qsizetype free = m_sink->bytesFree() / frame * frame;
    const qsizetype written = m_device->write(m_queued.constData(), std::min(free, m_queued.size()));
    // A failed write gives -1 and leaves the queue as it is, to be tried again at the next tick.
    if (written > 0)
        m_queued.remove(0, written);
    if (m_queued.isEmpty())
        m_feedTimer.stop();
    else if (!m_feedTimer.isActive())
        m_feedTimer.start();
}

qint64 SinkAudioOutput::playedMs()
{
    // The sink's own clock of what was played, latency taken off (PulseAudio timing).
    return m_device ? m_sink->processedUSecs() / 1000 : 0;
}

void SinkAudioOutput::clear()
{
    m_queued.clear();
    m_feedTimer.stop();
    if (m_device) {
        // The pointer from start() goes with the stop, so playedMs() gives 0 until write() starts
        // the sink anew.
        m_sink->stop();
        m_device = nullptr;
    }
}

QString SinkAudioOutput::failure() const
{
    if (!m_sink)
        return {};
    switch (m_sink->error()) {
    case QAudio::OpenError:
        return u"the audio output could not be opened"_qs;
    case QAudio::IOError:
    case QAudio::FatalError:
        return u"the audio output stopped working"_qs;
    // An underrun means only that the sink ran out of data for a while, as between two writes, so
    // it is not reported.
    case QAudio::NoError:
    case QAudio::UnderrunError:
        break;
    }
    return {};
}

} // namespace lirafon

lirafon::AudioOutput* lirafon_engine_make_audio_output()
{
    return new lirafon::SinkAudioOutput;
}
