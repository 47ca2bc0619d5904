#pragma once

#include <QString>
#include <functional>

namespace lirafon {

// Plays one sound file at a time on the default audio output: the media engine's side of the
// take player. Callbacks come on the thread that made the player.
class AudioFilePlayer
{
public:
    struct Listener
    {
        // The loaded file has played to its end.
        std::function<void()> completed;
        // Playback broke off or never began.
        std::function<void(const QString& message)> failed;
    };

    virtual ~AudioFilePlayer() = default;

    virtual void setListener(Listener listener) = 0;
    // A file that holds no sound fails later, through the listener.
    virtual void load(const QString& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

} // namespace lirafon
