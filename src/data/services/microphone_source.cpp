#include "data/services/microphone_source.h"

#include <QAudioSource>
#include <QMediaDevices>
#include <stdexcept>

namespace lirafon {

namespace {

QAudioFormat captureFormat(QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat format;
    format.setSampleRate(PcmSource::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(sampleFormat);
    return format;
}

} // namespace

MicrophoneSource::MicrophoneSource(QAudioDevice device, QObject* parent)
    : PcmSource(parent), m_device(std::move(device))
{}

MicrophoneSource::~MicrophoneSource()
{
    stop();
}

std::unique_ptr<PcmSource> MicrophoneSource::defaultInput()
{
    return std::make_unique<MicrophoneSource>(QMediaDevices::defaultAudioInput());
}

void MicrophoneSource::start()
{
    if (m_device.isNull())
        throw std::runtime_error("no audio input device");
    QAudioFormat format = captureFormat(QAudioFormat::Float);
    if (!m_device.isFormatSupported(format))
        format = captureFormat(QAudioFormat::Int16);
    if (!m_device.isFormatSupported(format))
        throw std::runtime_error("the audio input takes no mono 44,100 Hz capture");

    m_source = new QAudioSource(m_device, format, this);
    connect(m_source, &QAudioSource::stateChanged, this, &MicrophoneSource::onStateChanged);
    m_partial.clear();
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        stop();
        throw std::runtime_error("the audio input could not be opened");
    }
    connect(m_input, &QIODevice::readyRead, this, &MicrophoneSource::readAvailable);
}

void MicrophoneSource::stop()
{
    if (!m_source)
        return;
    // Disconnect first: stopping reports a state change that is no failure.
    m_source->disconnect(this);
    if (m_input)
        m_input->disconnect(this);
    m_source->stop();
    m_source->deleteLater();
    m_source = nullptr;
    m_input = nullptr;
}

void MicrophoneSource::readAvailable()
{
    m_partial += m_input->readAll();
    const QAudioFormat format = m_source->format();
    const int frameBytes = format.bytesPerFrame();
    const qsizetype frames = m_partial.size() / frameBytes;
    if (frames == 0)
        return;
    QList<float> block;
    block.reserve(frames);
    for (qsizetype i = 0; i < frames; ++i)
        block.append(format.normalizedSampleValue(m_partial.constData() + i * frameBytes));
    m_partial.remove(0, frames * frameBytes);
    emit samples(block);
}

void MicrophoneSource::onStateChanged()
{
    const QAudio::Error error = m_source->error();
    if (error == QAudio::NoError || error == QAudio::UnderrunError)
        return;
    stop();
    emit failed(error == QAudio::OpenError ? u"the audio input could not be opened"_qs : u"the audio input failed"_qs);
}

} // namespace lirafon
