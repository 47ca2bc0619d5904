/*
 * Holds an audio session that may be absent: configure makes it once, and activate and release
 * work with or without it. Session signals pass through post, which turns them into queued events.
 */
#include "data/services/audio_focus_service.h"

#include <QMetaObject>

namespace lirafon {

AudioFocusService::AudioFocusService(SessionFactory factory, QObject* parent)
    : QObject(parent),
      m_factory(factory ? std::move(factory) : [] { return std::unique_ptr<AudioSession>(new DesktopAudioSession); })
{}

AudioFocusService::~AudioFocusService() = default;

void AudioFocusService::configure()
{
    if (m_configured)
        return;
    // Set before the attempt, so a failure also counts as done.
    m_configured = true;
    try {
        std::unique_ptr<AudioSession> session = m_factory();
        session->configureForSpeech();
        // Both the start and the end of an interruption pause the reading.
        connect(session.get(), &AudioSession::interrupted, this, [this] { post(AudioFocusEvent::pause); });
        connect(session.get(), &AudioSession::becameNoisy, this, [this] { post(AudioFocusEvent::becameNoisy); });
        // Stored last: an exception above destroys the local session, and activate then answers
        // true.
        m_session = std::move(session);
    } catch (...) {
        // The player stays free to speak, and no event will come.
    }
}

bool AudioFocusService::activate()
{
    if (!m_session)
        return true;
    try {
        return m_session->setActive(true);
    } catch (...) {
        return true;
    }
}

void AudioFocusService::release()
{
    if (!m_session)
        return;
    try {
        m_session->setActive(false);
    } catch (...) {
    }
}

void AudioFocusService::post(AudioFocusEvent focusEvent)
{
    // Queued, so listeners run later from the event loop and not inside the session's own signal.
    QMetaObject::invokeMethod(
        this, [this, focusEvent] { emit event(focusEvent); }, Qt::QueuedConnection);
}

} // namespace lirafon
