#pragma once

#include "data/services/audio_session.h"

namespace lirafon::test {

// An audio session that grants or refuses as the test says and counts what it was asked.
class FakeAudioSession final : public AudioSession
{
    Q_OBJECT

public:
    void configureForSpeech() override {}
    bool setActive(bool active) override
    {
        (active ? activations : releases) += 1;
        return !active || grant;
    }

    bool grant = true;
    int activations = 0;
    int releases = 0;
};

} // namespace lirafon::test
