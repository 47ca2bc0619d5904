#pragma once

#include "domain/entities/duration.h"

#include <QString>

namespace lirafon {

// The item the desktop's media notification shows: the document being listened to.
struct MediaItem
{
    QString id;
    QString title;
    QString album;
    QString artist;
    Duration duration{};
    qint64 words = 0;
    // The format's short code.
    QString format;

    friend bool operator==(const MediaItem&, const MediaItem&) = default;
};

// Where the playback stands, as media notifications tell it.
enum class MediaProcessing { idle, loading, ready, completed, error };

struct MediaPlaybackState
{
    MediaProcessing processing = MediaProcessing::idle;
    bool playing = false;
    Duration position{};
    double speed = 1.0;

    friend bool operator==(const MediaPlaybackState&, const MediaPlaybackState&) = default;
};

} // namespace lirafon
