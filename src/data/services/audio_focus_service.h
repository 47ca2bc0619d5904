#pragma once

#include "core/utils/enum_names.h"
#include "data/services/audio_session.h"

#include <QObject>
#include <functional>
#include <memory>

namespace lirafon {

enum class AudioFocusEvent { pause, resume, becameNoisy };

template <>
struct EnumNames<AudioFocusEvent>
{
    static constexpr std::u16string_view values[] = {u"pause", u"resume", u"becameNoisy"};
};

// Prepares the audio session once, lets the player take and give back the session, and turns
// the session's notifications into one broadcast stream of events. It never fails.
class AudioFocusService : public QObject
{
    Q_OBJECT

public:
    using SessionFactory = std::function<std::unique_ptr<AudioSession>()>;

    // By default the session is the desktop's.
    explicit AudioFocusService(SessionFactory factory = {}, QObject* parent = nullptr);
    ~AudioFocusService() override;

    // Configures once; a failed configuration is not tried again and leaves no session.
    void configure();
    // True when the player may speak; without a session, or on an error, true as well.
    bool activate();
    // Gives the session back; the answer and any error are ignored.
    void release();

signals:
    // Delivered asynchronously to every listener.
    void event(lirafon::AudioFocusEvent event);

private:
    void post(AudioFocusEvent focusEvent);

    SessionFactory m_factory;
    std::unique_ptr<AudioSession> m_session;
    bool m_configured = false;
};

} // namespace lirafon
