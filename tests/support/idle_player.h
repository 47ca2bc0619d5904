#pragma once

#include "data/services/audio_focus_service.h"
#include "data/services/preferences_service.h"
#include "features/player/player_controller.h"
#include "support/fake_audio_session.h"
#include "support/fake_speech_engine.h"

namespace lirafon::test {

// A real player over the fake speech engine and audio session, for the tests of what opens
// documents in it: French voices, positions and sessions kept nowhere.
struct IdlePlayer
{
    explicit IdlePlayer(Clock& clock)
        : speech(clock), player(
                             speech, preferences, focus, [] { return QStringList{u"fr-FR"_qs}; },
                             [](const QString&, const ReadingPosition&) {}, [](const SessionRecord&) {}, clock)
    {
        focus.configure();
    }

    FakeSpeechEngine speech;
    PreferencesService preferences = PreferencesService::create();
    AudioFocusService focus{[] { return std::make_unique<FakeAudioSession>(); }};
    PlayerController player;
};

} // namespace lirafon::test
