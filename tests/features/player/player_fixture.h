/*
 * Builds a player on fakes that share one virtual clock, so a test moves time by hand and reads
 * the outcome from plain members. SetUp configures the audio focus before the first player is
 * made; a test then opens a document, plays it and reports words through the fake engine. What the
 * player stores lands in saved and sessions, and its signals raise three counters. Requests may
 * finish in queued steps, so open and play settle before they return, while a test that calls the
 * player directly has to settle by itself.
 */
#pragma once

#include "data/services/audio_focus_service.h"
#include "data/services/preferences_service.h"
#include "features/player/player_controller.h"
#include "support/fake_audio_session.h"
#include "support/fake_speech_engine.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>
#include <memory>

namespace lirafon::test {

// A player over the fake engine and a fake audio session, in virtual time, with the positions
// and sessions it stores and the notifications it sends.
class PlayerFixture : public testing::Test
{
public:
    void SetUp() override
    {
        focus.configure();
        makePlayer();
    }

    void makePlayer()
    {
        // The callbacks capture the fixture, so a change to locales is seen at the player's next
        // read. Logs and counters are not cleared here: entries left by an earlier player stay in
        // front of the new ones.
        player = std::make_unique<PlayerController>(
            speech, preferences, focus, [this] { return locales; },
            [this](const QString& id, const ReadingPosition& position) {
                saved.append({id, position});
            },
            [this](const SessionRecord& session) { sessions.append(session); }, clock);
        QObject::connect(player.get(), &PlayerController::changed, player.get(), [this] { ++changes; });
        QObject::connect(player.get(), &PlayerController::positionChanged, player.get(), [this] { ++positionSignals; });
        QObject::connect(player.get(), &PlayerController::spokenRangeChanged, player.get(), [this] { ++wordSignals; });
    }

    // A new player reading these settings from the preferences.
    void withSettings(const SpeechSettings& settings)
    {
        preferences.writeSpeechSettings(settings);
        makePlayer();
    }

    static DocumentContent document(const QString& text, QList<Chapter> chapters = {}, qint64 offset = 0,
                                    const QString& id = u"doc-1"_qs)
    {
        DocumentContent content;
        content.document.id = id;
        content.document.title = u"Titre"_qs;
        content.document.charCount = text.size();
        content.text = text;
        content.chapters = std::move(chapters);
        content.position.charOffset = offset;
        return content;
    }

    // Lets queued deliveries and resumed steps run.
    void settle() { clock.advance(0); }

    void open(DocumentContent content)
    {
        runTask(player->open(std::move(content)));
        settle();
    }

    void play()
    {
        player->requestPlay();
        settle();
    }

    // Forgets what the arrangement did.
    void resetLogs()
    {
        speech.requests.clear();
        speech.spoken.clear();
        saved.clear();
        sessions.clear();
        changes = positionSignals = wordSignals = 0;
    }

    VirtualClock clock;
    FakeSpeechEngine speech{clock};
    PreferencesService preferences = PreferencesService::create();
    // Points at the session the factory below made last, which the factory's caller owns. It
    // stands before focus so that its null initializer has run before the factory can set it.
    FakeAudioSession* session = nullptr;
    AudioFocusService focus{[this] {
        auto made = std::make_unique<FakeAudioSession>();
        session = made.get();
        return made;
    }};
    QStringList locales{u"fr-FR"_qs};
    QList<std::pair<QString, ReadingPosition>> saved;
    QList<SessionRecord> sessions;
    // Declared after the clock, engine and services it refers to, so it is destroyed before them.
    std::unique_ptr<PlayerController> player;
    int changes = 0;
    int positionSignals = 0;
    int wordSignals = 0;
};

} // namespace lirafon::test
