/*
 * Plays a local audio file through Qt's QMediaPlayer and turns its signals into the callbacks of a
 * listener. The constructor wires the player to its output and the signals to the callbacks once;
 * after that a caller sets the listener, loads a path and plays.
 */
#include "data/engines/engine_entries.h"
#include "data/services/audio_file_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace lirafon {

// Qt Multimedia's player on the default audio output.
class MediaAudioFilePlayer final : public AudioFilePlayer
{
public:
    MediaAudioFilePlayer();

    void setListener(Listener listener) override { m_listener = std::move(listener); }
    void load(const QString& path) override { m_player.setSource(QUrl::fromLocalFile(path)); }
    void play() override { m_player.play(); }
    void stop() override { m_player.stop(); }

private:
    Listener m_listener;
    QAudioOutput m_output;
    // After the output, so that it goes first: it plays to the output.
    QMediaPlayer m_player;
};

MediaAudioFilePlayer::MediaAudioFilePlayer()
{
    m_player.setAudioOutput(&m_output);
    // The player is also the context object, so the connection ends with it. Other status changes,
    // such as loading or buffering, pass without a report.
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && m_listener.completed)
            m_listener.completed();
    });
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                     [this](QMediaPlayer::Error, const QString& message) {
                         // The callbacks may still be unset when a signal arrives, so they are
                         // tested first.
                         if (m_listener.failed)
                             m_listener.failed(message);
                     });
}

} // namespace lirafon

lirafon::AudioFilePlayer* lirafon_engine_make_audio_file_player()
{
    return new lirafon::MediaAudioFilePlayer;
}
