/*
 * Records one take at a time: each sample block from the source feeds a level meter, whose values
 * go out on m_levels, and then the encoder that writes the file. start() stores the Take in m_take
 * only once capture has started; stop(), cancel() and dispose() move it out again, so a repeated
 * call finds nothing to do. Each of them stops the source before it finishes or closes the
 * encoder, and only a successful stop() keeps the file.
 */
#include "data/services/voice_recorder_service.h"

#include "core/errors/app_failure.h"
#include "data/services/level_meter.h"
#include "data/services/microphone_source.h"
#include "data/services/take_encoder.h"

#include <QFile>
#include <stdexcept>

namespace lirafon {

struct VoiceRecorderService::Take
{
    QString path;
    std::unique_ptr<TakeEncoder> encoder;
    LevelMeter meter;
    // Why capture broke off, when it did.
    std::optional<QString> failure;
    // Last, so that it goes first: no block arrives while the rest is taken down.
    std::unique_ptr<PcmSource> source;
};

namespace {

AppFailure recordingFailed(const std::exception_ptr& cause)
{
    return AppFailure::of(FailureKind::recordingFailed, cause);
}

// Wraps a plain message so that it travels the same way as a caught exception.
std::exception_ptr errorOf(const QString& message)
{
    return std::make_exception_ptr(std::runtime_error(message.toStdString()));
}

} // namespace

VoiceRecorderService::VoiceRecorderService(SourceFactory sourceFactory)
    : m_sourceFactory(sourceFactory ? std::move(sourceFactory) : &MicrophoneSource::defaultInput)
{}

VoiceRecorderService::~VoiceRecorderService()
{
    dispose();
}

QCoro::Task<bool> VoiceRecorderService::hasPermission()
{
    m_permissionGranted = true;
    co_return m_permissionGranted;
}

QCoro::Task<> VoiceRecorderService::start(QString path)
{
    const bool granted = co_await hasPermission();
    if (!granted)
        throw AppFailure::of(FailureKind::microphoneDenied);
    // Refused before the path is touched, so the running take and its file are unaffected.
    if (m_take)
        throw recordingFailed(errorOf(u"a take is already being recorded"_qs));

    auto take = std::make_unique<Take>();
    take->path = path;
    try {
        take->source = m_sourceFactory();
        if (!take->source)
            throw std::runtime_error("no audio input");
        take->encoder = std::make_unique<TakeEncoder>(path);
        // Moving the unique_ptr into m_take later does not move the Take itself, so this pointer
        // stays valid for as long as the source can call back.
        Take* current = take.get();
        QObject::connect(current->source.get(), &PcmSource::samples, &m_levels,
                         [this, current](const QList<float>& block) {
                             // After a capture failure, further blocks produce neither levels nor
                             // sound in the file; the take stays in place until stop() reports the
                             // failure or it is discarded.
                             if (current->failure)
                                 return;
                             for (double level : current->meter.add(block))
                                 emit m_levels.level(level);
                             current->encoder->append(block);
                         });
        QObject::connect(current->source.get(), &PcmSource::failed, &m_levels,
                         [current](const QString& message) { current->failure = message; });
        take->source->start();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // Without an encoder the path is left alone, so a missing input does not delete a file
        // that was already there.
        const bool fileMade = take->encoder != nullptr;
        take.reset();
        if (fileMade)
            QFile::remove(path);
        throw recordingFailed(error);
    }
    m_take = std::move(take);
}

QCoro::Task<std::optional<QString>> VoiceRecorderService::stop()
{
    if (!m_take)
        co_return std::nullopt;
    // Taken out before the first wait, so a second stop() or cancel() in the meantime sees no
    // take.
    const std::unique_ptr<Take> take = std::move(m_take);
    take->source->stop();

    std::exception_ptr error = take->failure ? errorOf(*take->failure) : nullptr;
    // A broken capture is only closed, not finished, since its file is deleted below.
    if (error) {
        co_await take->encoder->close();
    } else {
        try {
            co_await take->encoder->finish();
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error) {
        QFile::remove(take->path);
        throw recordingFailed(error);
    }
    co_return take->path;
}

QCoro::Task<> VoiceRecorderService::cancel()
{
    if (!m_take)
        co_return;
    const std::unique_ptr<Take> take = std::move(m_take);
    take->source->stop();
    co_await take->encoder->close();
    QFile::remove(take->path);
}

void VoiceRecorderService::dispose()
{
    if (!m_take)
        return;
    const std::unique_ptr<Take> take = std::move(m_take);
    take->source->stop();
    // Waits for the few blocks still queued and closes the file.
    take->encoder.reset();
    QFile::remove(take->path);
}

} // namespace lirafon
