/*
 * Drives the audio focus service with a fake session that can refuse or throw, and checks what the
 * player is told. The service makes its session in configure() and passes activate() and release()
 * on to it; the session's signals come back as queued events. The rule kept is that trouble with
 * the session never silences the player: only a clear refusal does.
 */
#include "data/services/audio_focus_service.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// Counts an attempt to configure even if it then throws, but records a call to setActive() only
// when it gets through.
class FakeSession final : public AudioSession
{
public:
    void configureForSpeech() override
    {
        ++configured;
        if (failConfigure)
            throw std::runtime_error("no session");
    }
    bool setActive(bool active) override
    {
        if (failActivate)
            throw std::runtime_error("busy");
        calls.push_back(active);
        return grant;
    }

    int configured = 0;
    bool failConfigure = false;
    bool failActivate = false;
    bool grant = true;
    std::vector<bool> calls;
};

} // namespace

TEST(AudioFocusService, ConfiguresOnceAndTurnsNotificationsIntoEvents)
{
    FakeSession* session = nullptr;
    int sessions = 0;
    AudioFocusService service([&] {
        ++sessions;
        auto made = std::make_unique<FakeSession>();
        // The service owns the session. This pointer is for steering it and is good for as long as
        // the service holds on to it.
        session = made.get();
        return made;
    });
    EXPECT_TRUE(service.activate()); // before configure: free to speak
    service.configure();
    service.configure();
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(session->configured, 1);

    QSignalSpy events(&service, &AudioFocusService::event);
    // The end of an interruption arrives as the same signal as its beginning, and both become a
    // pause, so speech does not resume by itself.
    emit session->interrupted(); // begins
    emit session->interrupted(); // ends
    emit session->becameNoisy();
    EXPECT_EQ(events.count(), 0); // delivered asynchronously
    QCoreApplication::processEvents();
    ASSERT_EQ(events.count(), 3);
    EXPECT_EQ(events.at(0).at(0).value<AudioFocusEvent>(), AudioFocusEvent::pause);
    EXPECT_EQ(events.at(1).at(0).value<AudioFocusEvent>(), AudioFocusEvent::pause);
    EXPECT_EQ(events.at(2).at(0).value<AudioFocusEvent>(), AudioFocusEvent::becameNoisy);

    session->grant = false;
    EXPECT_FALSE(service.activate());
    // A session that throws is treated as no obstacle, unlike one that answers no.
    session->failActivate = true;
    EXPECT_TRUE(service.activate());
    service.release();
    session->failActivate = false;
    service.release();
    // The refused activation gave true and the last release gave false. The two calls in between
    // threw before they were recorded.
    EXPECT_EQ(session->calls, (std::vector<bool>{true, false}));
}

TEST(AudioFocusService, AFailedConfigurationLeavesThePlayerFree)
{
    int sessions = 0;
    AudioFocusService service([&] {
        ++sessions;
        auto made = std::make_unique<FakeSession>();
        // The second configure() does not try again: the failure is remembered, and from then on
        // the player may speak without a session.
        made->failConfigure = true;
        return made;
    });
    service.configure();
    service.configure();
    EXPECT_EQ(sessions, 1);
    EXPECT_TRUE(service.activate());
    service.release();
}

TEST(AudioFocusService, TheDesktopSessionGrantsEverything)
{
    // Built without a factory, the service uses its default session.
    AudioFocusService service;
    service.configure();
    EXPECT_TRUE(service.activate());
    service.release();
    EXPECT_EQ(enumName(AudioFocusEvent::resume), u"resume"_qs);
}
