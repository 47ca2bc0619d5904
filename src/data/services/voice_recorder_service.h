#pragma once

#include "data/services/pcm_source.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lirafon {

// The level stream of the recorder: one value in dBFS every 160 ms of recorded sound, delivered
// on the UI thread while a take is recorded.
class LevelStream : public QObject
{
    Q_OBJECT

signals:
    void level(double dbfs);
};

// Records one take at a time into an .m4a file (AAC-LC, 64,000 b/s, 44,100 Hz, mono) while it
// reports the level. Capture comes from a PCM source (the default microphone unless told
// otherwise); encoding runs on a worker thread.
class VoiceRecorderService
{
public:
    using SourceFactory = std::function<std::unique_ptr<PcmSource>()>;

    explicit VoiceRecorderService(SourceFactory sourceFactory = {});
    ~VoiceRecorderService();

    VoiceRecorderService(const VoiceRecorderService&) = delete;
    VoiceRecorderService& operator=(const VoiceRecorderService&) = delete;

    // The desktop grants the microphone to every program, so the answer is always yes; once
    // granted it is not asked again.
    QCoro::Task<bool> hasPermission();
    // Throws AppFailure microphoneDenied, or recordingFailed (no input, the file cannot be made,
    // a take already running) leaving no file behind.
    QCoro::Task<> start(QString path);
    // The finished file's path, or none when no take runs. Throws AppFailure recordingFailed when
    // the capture or the encoding failed; the file is then deleted.
    QCoro::Task<std::optional<QString>> stop();
    // Ends the take and deletes its file; never fails.
    QCoro::Task<> cancel();
    // The level stream; connect to LevelStream::level.
    LevelStream& amplitudes() { return m_levels; }
    // Discards a running take with its file and releases the capture.
    void dispose();

private:
    struct Take;

    SourceFactory m_sourceFactory;
    bool m_permissionGranted = false;
    std::unique_ptr<Take> m_take;
    LevelStream m_levels;
};

} // namespace lirafon
