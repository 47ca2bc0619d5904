#pragma once

#include <QObject>

namespace lirafon {

// The platform's audio session for spoken audio. Phones have one that can be interrupted;
// the desktop session is a small layer that grants everything and never interrupts.
class AudioSession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Prepares the session for spoken audio: playback, speech content, media usage, full focus,
    // no pausing when ducked. May throw.
    virtual void configureForSpeech() = 0;
    // Asks for the session; answers whether it was granted. May throw.
    virtual bool setActive(bool active) = 0;

signals:
    // Another sound took the session, or gave it back.
    void interrupted();
    // The output became noisy, such as headphones being unplugged.
    void becameNoisy();
};

// The desktop: configuration completes, activation is always granted, nothing is ever sent.
class DesktopAudioSession final : public AudioSession
{
    Q_OBJECT

public:
    using AudioSession::AudioSession;

    void configureForSpeech() override {}
    bool setActive(bool) override { return true; }
};

} // namespace lirafon
