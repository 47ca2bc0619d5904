/*
 * Captures mono sound from an input device and hands it to a listener as blocks of floats. start()
 * chooses the device and format, then connects the source's signals: arriving data is cut into
 * whole frames, and an error state stops the capture and is reported. A device that cannot be
 * opened makes start() throw, while later failures reach the listener.
 */
#include "data/engines/engine_entries.h"
#include "data/services/audio_capture.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QByteArray>
#include <QMediaDevices>
#include <stdexcept>

namespace lirafon {

namespace {

QAudioFormat captureFormat(int sampleRate, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(sampleFormat);
    return format;
}

// The input of this id, the default one for an empty id; null when there is none.
QAudioDevice inputDevice(const QByteArray& id)
{
    if (id.isEmpty())
        return QMediaDevices::defaultAudioInput();
    // An id that is no longer listed does not fall back to the default input: it gives the null
    // device, for which start() throws.
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        if (device.id() == id)
            return device;
    }
    return {};
}

} // namespace

// Captures through Qt Multimedia.
class AudioInputCapture final : public AudioCapture
{
public:
    explicit AudioInputCapture(QByteArray deviceId) : m_deviceId(std::move(deviceId)) {}
    ~AudioInputCapture() override { stop(); }

    void start(int sampleRate, Listener listener) override;
    void stop() override;

private:
    void readAvailable();
    void onStateChanged();

    QByteArray m_deviceId;
    Listener m_listener;
    // Parent of the sources, each deleted later: one may be the sender of the signal being handled.
    QObject m_owner;
    // Null whenever nothing is being captured, which makes a repeated stop() harmless.
    QAudioSource* m_source = nullptr;
    // Belongs to the source, so it is not deleted here.
    QIODevice* m_input = nullptr;
    // Bytes of a frame that has not arrived whole yet.
    QByteArray m_partial;
};

void AudioInputCapture::start(int sampleRate, Listener listener)
{
    const QAudioDevice device = inputDevice(m_deviceId);
    if (device.isNull())
        throw std::runtime_error("no audio input device");
    // Float is preferred and 16-bit integers are the fallback; readAvailable() turns either into
    // floats.
    QAudioFormat format = captureFormat(sampleRate, QAudioFormat::Float);
    if (!device.isFormatSupported(format))
        format = captureFormat(sampleRate, QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        throw std::runtime_error("the audio input takes no mono capture at " + std::to_string(sampleRate) + " Hz");

    m_listener = std::move(listener);
    m_source = new QAudioSource(device, format, &m_owner);
    QObject::connect(m_source, &QAudioSource::stateChanged, &m_owner, [this] { onStateChanged(); });
    // Bytes left from an earlier capture would shift every frame of this one.
    m_partial.clear();
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        stop();
        throw std::runtime_error("the audio input could not be opened");
    }
    QObject::connect(m_input, &QIODevice::readyRead, &m_owner, [this] { readAvailable(); });
}

void AudioInputCapture::stop()
{
    if (!m_source)
        return;
    // Disconnect first: stopping reports a state change that is no failure.
    m_source->disconnect(&m_owner);
    // Null when stop() is called because opening failed.
    if (m_input)
        m_input->disconnect(&m_owner);
    m_source->stop();
    // If the event loop never gets to this, m_owner still deletes the source as its child.
    m_source->deleteLater();
    m_source = nullptr;
    m_input = nullptr;
}

void AudioInputCapture::readAvailable()
{
    m_partial += m_input->readAll();
    const QAudioFormat format = m_source->format();
    const int frameBytes = format.bytesPerFrame();
    // Rounds down: 7 bytes of 16-bit mono make 3 frames, and the odd byte waits for the next read.
    const qsizetype frames = m_partial.size() / frameBytes;
    if (frames == 0)
        return;
    QList<float> block;
    block.reserve(frames);
    for (qsizetype i = 0; i < frames; ++i)
        block.append(format.normalizedSampleValue(m_partial.constData() + i * frameBytes));
    // The listener is called last, so nothing here touches the source or the buffer after it.
    m_partial.remove(0, frames * frameBytes);
    m_listener.samples(block);
}

void AudioInputCapture::onStateChanged()
{
    // Read before stop(), which clears m_source.
    const QAudio::Error error = m_source->error();
    // An underrun does not end the capture.
    if (error == QAudio::NoError || error == QAudio::UnderrunError)
        return;
    stop();
    m_listener.failed(error == QAudio::OpenError ? u"the audio input could not be opened"_qs
                                                 : u"the audio input failed"_qs);
}

} // namespace lirafon

lirafon::AudioCapture* lirafon_engine_make_audio_capture(const QByteArray& deviceId)
{
    return new lirafon::AudioInputCapture(deviceId);
}
