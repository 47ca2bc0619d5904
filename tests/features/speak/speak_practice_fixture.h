#pragma once

#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/speaking_repository.h"
#include "features/speak/fake_take_player.h"
#include "features/speak/speak_controller.h"
#include "support/file_helpers.h"
#include "support/synthetic_pcm_source.h"
#include "support/virtual_clock.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace lirafon::test {

// The real speaking controller over the real store in the test's own folder, a synthetic
// microphone, a fake take player and virtual time.
class SpeakPractice
{
public:
    SpeakPractice() { speak = std::make_unique<SpeakController>(repository, clock, players.factory()); }

    // Records a take of `seconds` (a second of tone, so that the file is kept) of the exercise
    // on the passage, and waits until it is stored.
    void recordTake(int seconds, const QString& exercise = u"readAloud"_qs,
                    const QString& passage = u"Bonjour à tous"_qs)
    {
        speak->chooseExercise(exercise);
        speak->choosePassage(passage, {}, {}, 0, 0);
        speak->startRecording();
        EXPECT_TRUE(QTest::qWaitFor([&] { return speak->stage() == SpeakController::SpeakStage::recording; }, 10'000));
        sources.last->feed(tone(1));
        clock.advance(seconds * 1000);
        speak->stopRecording();
        waitUntilIdle();
    }

    // The encoder finishes on a worker.
    bool waitUntilIdle()
    {
        return QTest::qWaitFor([&] { return speak->stage() == SpeakController::SpeakStage::idle; }, 10'000);
    }

    QStringList takeFiles() const { return entriesOf(fileStore.recordings()); }

    VirtualClock clock;
    FileStore fileStore = FileStore::create();
    std::unique_ptr<AppDatabase> database = AppDatabase::open(fileStore.databasePath());
    SyntheticPcmSources sources;
    // No input device: starting a take fails.
    bool noMicrophone = false;
    SpeakingRepository repository{*database, fileStore, clock, [this] { return sources.factory(noMicrophone)(); }};
    FakeTakePlayers players;
    std::unique_ptr<SpeakController> speak;
};

} // namespace lirafon::test
