/*
 * Checks the player controller against a scripted speech engine and a virtual clock: the status it
 * ends in, how often it signals, what it asks of the engine and what it stores. Operations are
 * requested and then carried through by settling, while the test plays the engine's part by
 * reporting words, ends and errors. The player's positions are offsets in the whole text, whereas
 * the engine counts from the start of its utterance. The logs build up over a test, so those that
 * count exact events clear them after arranging the player.
 */
#include "features/player/sleep_timer.h"
#include "player_fixture.h"

#include <chrono>
#include <functional>

using namespace lirafon;
using namespace lirafon::test;
using namespace std::chrono_literals;

namespace {

// The sentences start at offsets 0, 4 and 10 and the text is 16 characters long; the numbers in
// the tests below come from these.
const QString threeSentences = u"Un. Deux. Trois."_qs;

class PlayerControllerTest : public PlayerFixture
{
public:
    // Public because the body of a TEST_F belongs to a derived class, which may not reach
    // protected members through a PlayerControllerTest reference, as the lambdas in the state
    // table do.
    void openThree() { open(document(threeSentences)); }
    void playing()
    {
        openThree();
        play();
    }
};

} // namespace

// What each operation does from each state: the status it leaves, how often it notifies and
// what it asks of the engine.
TEST_F(PlayerControllerTest, OperationsFromEachState)
{
    using Arrange = std::function<void(PlayerControllerTest&)>;
    using Act = std::function<void(PlayerController&)>;
    // Each arrangement starts from a player fresh out of makePlayer() and has to reach its state
    // completely, since the logs are cleared right after it and anything late would count towards
    // the operation.
    const Arrange nothingLoaded = [](PlayerControllerTest&) {};
    // A document is loaded here, but its text leaves nothing to speak, so both play and seek are
    // expected to do nothing.
    const Arrange blank = [](PlayerControllerTest& t) { t.open(document(u"  \n\t "_qs)); };
    const Arrange idle = [](PlayerControllerTest& t) { t.openThree(); };
    const Arrange playing = [](PlayerControllerTest& t) { t.playing(); };
    const Arrange paused = [](PlayerControllerTest& t) {
        t.playing();
        t.player->requestPause();
        t.settle();
    };
    // One finished utterance is enough, as the three sentences are spoken as a single chunk under
    // the default settings.
    const Arrange completed = [](PlayerControllerTest& t) {
        t.playing();
        t.speech.finishUtterance();
        t.settle();
    };
    // The fault is lifted again once play has failed, so the operation under test meets a working
    // engine.
    const Arrange failed = [](PlayerControllerTest& t) {
        t.openThree();
        t.speech.failApply = true;
        t.play();
        t.speech.failApply = false;
    };
    const Act play = [](PlayerController& p) { p.requestPlay(); };
    const Act pause = [](PlayerController& p) { p.requestPause(); };
    const Act toggle = [](PlayerController& p) { p.requestTogglePlayPause(); };
    const Act stop = [](PlayerController& p) { p.requestStop(); };
    const Act restart = [](PlayerController& p) { p.requestRestart(); };
    const Act seek = [](PlayerController& p) { p.requestSeek(4); };
    // Letting go of a QCoro task does not cancel it: the coroutine runs on and is carried to its
    // end by the settle() in the loop.
    const Act unload = [](PlayerController& p) { QCoro::Task<> unloading = p.unload(); };

    const QString whole = u"speak "_qs + threeSentences;
    const QString fromFour = u"speak Deux. Trois."_qs;
    struct Case
    {
        const char* name;
        Arrange arrange;
        Act act;
        PlaybackStatus status;
        int notifications;
        QStringList requests;
        qint64 position;
    };
    // A play from rest notifies twice, for preparing and for playing, and a restart once more for
    // the stop before it. A seek while playing speaks on from the new offset without applying the
    // settings again, unlike a restart. A seek after completion or a failure ends paused, whereas
    // an idle player stays idle.
    const Case cases[] = {
        {"play, nothing loaded", nothingLoaded, play, PlaybackStatus::idle, 0, {}, 0},
        {"play, blank text", blank, play, PlaybackStatus::idle, 0, {}, 0},
        {"play, playing", playing, play, PlaybackStatus::playing, 0, {}, 0},
        {"play, idle", idle, play, PlaybackStatus::playing, 2, {u"apply"_qs, whole}, 0},
        {"play, paused", paused, play, PlaybackStatus::playing, 2, {u"apply"_qs, whole}, 0},
        {"play, completed starts over", completed, play, PlaybackStatus::playing, 2, {u"apply"_qs, whole}, 0},
        {"play, failed", failed, play, PlaybackStatus::playing, 2, {u"apply"_qs, whole}, 0},
        {"pause, idle", idle, pause, PlaybackStatus::idle, 0, {}, 0},
        {"pause, playing", playing, pause, PlaybackStatus::paused, 1, {u"stop"_qs}, 0},
        {"toggle, playing", playing, toggle, PlaybackStatus::paused, 1, {u"stop"_qs}, 0},
        {"toggle, paused", paused, toggle, PlaybackStatus::playing, 2, {u"apply"_qs, whole}, 0},
        {"stop, playing", playing, stop, PlaybackStatus::idle, 1, {u"stop"_qs}, 0},
        {"stop, completed", completed, stop, PlaybackStatus::idle, 1, {u"stop"_qs}, 0},
        {"restart, playing", playing, restart, PlaybackStatus::playing, 3, {u"stop"_qs, u"apply"_qs, whole}, 0},
        {"seek, playing", playing, seek, PlaybackStatus::playing, 2, {u"stop"_qs, fromFour}, 4},
        {"seek, idle", idle, seek, PlaybackStatus::idle, 1, {u"stop"_qs}, 4},
        {"seek, paused", paused, seek, PlaybackStatus::paused, 1, {u"stop"_qs}, 4},
        {"seek, completed", completed, seek, PlaybackStatus::paused, 1, {u"stop"_qs}, 4},
        {"seek, failed", failed, seek, PlaybackStatus::paused, 1, {u"stop"_qs}, 4},
        {"seek, blank text", blank, seek, PlaybackStatus::idle, 0, {}, 0},
        {"unload, playing", playing, unload, PlaybackStatus::idle, 1, {u"stop"_qs}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerControllerTest& t = *this;
        t.makePlayer();
        c.arrange(t);
        // Drops what the arrangement caused, so that the expected counts and requests are those of
        // the operation alone.
        t.resetLogs();
        c.act(*t.player);
        t.settle();
        EXPECT_EQ(t.player->status(), c.status);
        EXPECT_EQ(t.changes, c.notifications);
        EXPECT_EQ(t.speech.requests, c.requests);
        EXPECT_EQ(t.player->position(), c.position);
        // Some rows end with an utterance still going; it is ended here so that the next row does
        // not replace a player in the middle of speaking.
        t.speech.finishUtterance(false);
        t.settle();
    }
}

TEST_F(PlayerControllerTest, OpeningClampsTheSavedOffsetAndNeverSpeaks)
{
    open(document(threeSentences, {}, 500));
    // 500 lies past the end and is brought back to 15, the last character, and not to 16, where a
    // completed text stands.
    EXPECT_EQ(player->position(), threeSentences.size() - 1);
    EXPECT_EQ(player->status(), PlaybackStatus::idle);
    EXPECT_TRUE(speech.spoken.isEmpty());

    // A chunk starts after leading white space: an offset before it speaks from the chunk's start.
    open(document(u"   Bonjour."_qs, {}, 1));
    play();
    EXPECT_EQ(speech.spoken, QStringList{u"Bonjour."_qs});
}

TEST_F(PlayerControllerTest, WordProgressMovesTheEmphasisAndPauseResumesAtTheWord)
{
    playing();
    resetLogs();
    speech.reportWord(u"Deux"_qs);
    settle();
    // Ranges exclude their end: "Deux" fills offsets 4 to 7, and 8 is the full stop after it.
    EXPECT_EQ(player->highlightRange(), (std::pair<qint64, qint64>{4, 8}));
    EXPECT_EQ(player->position(), 4);
    EXPECT_EQ(wordSignals, 1);
    EXPECT_EQ(positionSignals, 1);
    EXPECT_EQ(changes, 1); // the first word reported: hasWordProgress turned on
    speech.reportWord(u"Trois"_qs);
    settle();
    // The second word leaves the count alone, because hasWordProgress was already on.
    EXPECT_EQ(changes, 1);

    player->requestPause();
    settle();
    EXPECT_EQ(player->position(), 10);
    player->requestPlay();
    settle();
    EXPECT_EQ(speech.spoken.last(), u"Trois."_qs);
    // Offsets of the new utterance count from where it started.
    speech.reportWord(u"Trois"_qs);
    settle();
    // The second utterance began at offset 10, so the engine's range 0 to 5 becomes 10 to 15;
    // without that base the emphasis would jump back to the first sentence.
    EXPECT_EQ(player->highlightRange(), (std::pair<qint64, qint64>{10, 15}));
}

TEST_F(PlayerControllerTest, TheEndOfTheTextCompletesAndTheNextPlayStartsOver)
{
    open(document(threeSentences, {}, 10));
    play();
    speech.finishUtterance();
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::completed);
    // Completion stands at 16, one past the last character, and the same offset is stored. The
    // next play goes back to 0, not to the 10 this reading was opened at, so it speaks all three
    // sentences.
    EXPECT_EQ(player->position(), threeSentences.size());
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.last().second.charOffset, threeSentences.size());
    EXPECT_EQ(sessions.size(), 1);
    play();
    EXPECT_EQ(speech.spoken.last(), threeSentences);
}

TEST_F(PlayerControllerTest, AFailedEngineStartFailsThePlayAndTheNextPlayTriesAgain)
{
    // The voice loading of the opening fails too, silently.
    speech.failingInitialises = 2;
    openThree();
    EXPECT_EQ(player->status(), PlaybackStatus::idle);
    EXPECT_FALSE(player->hasFailure());
    play();
    EXPECT_EQ(player->status(), PlaybackStatus::failed);
    ASSERT_TRUE(player->failure());
    EXPECT_EQ(player->failure()->kind(), FailureKind::speechUnavailable);
    // The serial counts only the failed play; the one at the opening left no trace in it.
    EXPECT_EQ(player->failureSerial(), 1);
    play();
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
    EXPECT_FALSE(player->hasFailure());
    EXPECT_EQ(speech.requests.count(u"initialise"_qs), 3);
}

TEST_F(PlayerControllerTest, ARefusedAudioSessionLeavesThePlayerPaused)
{
    openThree();
    session->grant = false;
    play();
    // A refusal is treated as a pause, unlike an engine that cannot start, which leaves the status
    // failed.
    EXPECT_EQ(player->status(), PlaybackStatus::paused);
    EXPECT_FALSE(player->hasFailure());
    EXPECT_TRUE(speech.spoken.isEmpty());
}

TEST_F(PlayerControllerTest, AnEngineFailureEventIsKeptAndThePlayerEndsPaused)
{
    playing();
    speech.reportError(u"sortie perdue"_qs);
    settle();
    // An error in the middle of speech ends in paused and not in failed, so the status alone does
    // not tell that a failure is kept.
    EXPECT_EQ(player->status(), PlaybackStatus::paused);
    ASSERT_TRUE(player->failure());
    EXPECT_EQ(player->failure()->kind(), FailureKind::speechFailed);
    EXPECT_EQ(player->failure()->title(), u"La lecture s’est interrompue"_qs);
    EXPECT_EQ(player->failureSerial(), 1);
}

TEST_F(PlayerControllerTest, OnlyTheSecondOfTwoQuickSeeksPlaysOn)
{
    playing();
    // With this the first seek is still waiting for the engine to stop when the second arrives.
    // Once resumed it has to notice that it was overtaken, or "Deux. Trois." would be spoken as
    // well.
    speech.stopYields = true;
    resetLogs();
    player->requestSeek(4);
    player->requestSeek(10);
    settle();
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
    EXPECT_EQ(speech.spoken, QStringList{u"Trois."_qs});
    EXPECT_EQ(player->position(), 10);
}

TEST_F(PlayerControllerTest, APauseDuringASentencePauseResumesAtTheLastWordReported)
{
    // With a sentence pause each sentence is an utterance of its own, so finishing the first one
    // puts the player into an 800 ms wait.
    withSettings(SpeechSettings{}.copyWith({.sentencePause = 800ms}));
    openThree();
    play();
    speech.reportWord(u"Un"_qs);
    speech.finishUtterance();
    settle();
    // 100 of the 800 ms have gone by, so the pause request falls inside the wait.
    clock.advance(100);
    player->requestPause();
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::paused);
    // The timed pause is over for good: nothing more is spoken by itself.
    clock.advance(2000);
    EXPECT_EQ(speech.spoken, QStringList{u"Un."_qs});
    play();
    // The second sentence had not begun, so the position was still that of "Un" at offset 0 and
    // the first sentence is spoken again.
    EXPECT_EQ(speech.spoken.last(), u"Un."_qs);
}

TEST_F(PlayerControllerTest, AStopOrASeekWhilePreparing)
{
    openThree();
    speech.hold = true;
    play();
    EXPECT_EQ(player->status(), PlaybackStatus::preparing);
    player->requestPause(); // nothing while preparing
    player->requestStop();
    settle();
    // The held preparation ends only now, after the stop, so the waiting play has to find that it
    // is no longer wanted and give up without speaking.
    speech.release();
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::idle);
    EXPECT_TRUE(speech.spoken.isEmpty());

    speech.hold = true;
    play();
    // Unlike the stop, a seek does not call off the play under way: it goes on once the engine is
    // released, from offset 10, and the text from 0 is never spoken.
    player->requestSeek(10);
    settle();
    speech.release();
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
    EXPECT_EQ(speech.spoken, QStringList{u"Trois."_qs});
}

TEST_F(PlayerControllerTest, AnOpenOvertakenByAnotherOrByAnUnloadInstallsNothing)
{
    // Long enough for the text to be prepared on a worker, so the opening really waits.
    const QString longText = QString(u"Une phrase assez longue pour le travail. "_qs).repeated(3000);
    // The task is kept and awaited after the short document is open, so the overtaken opening has
    // run to its end before the checks. Its id, its many chunks or offset 42 would show if it had
    // installed anything.
    QCoro::Task<> first = player->open(document(longText, {}, 42, u"long"_qs));
    runTask(player->open(document(threeSentences, {}, 4, u"short"_qs)));
    runTask(std::move(first));
    EXPECT_EQ(player->documentId(), u"short"_qs);
    EXPECT_EQ(player->chunkCount(), 1);
    EXPECT_EQ(player->position(), 4);

    QCoro::Task<> again = player->open(document(longText, {}, 42, u"long"_qs));
    runTask(player->unload());
    runTask(std::move(again));
    EXPECT_FALSE(player->hasDocument());
    EXPECT_EQ(player->chunkCount(), 0);
    // With the document gone, play has nothing to start from and leaves the player idle.
    play();
    EXPECT_EQ(player->status(), PlaybackStatus::idle);
}

TEST_F(PlayerControllerTest, ALateWordOfAStoppedUtteranceMovesNothing)
{
    playing();
    speech.reportWord(u"Deux"_qs);
    settle();
    player->requestPause();
    // The engine reports one more word of the stopped utterance.
    speech.reportRange(10, 15);
    // There was no settle() between the pause and the report, so the late word comes right behind
    // the stop. Taken as valid, its range would move the position from 4 to 10.
    settle();
    EXPECT_EQ(player->position(), 4);
    EXPECT_EQ(player->highlightRange(), (std::pair<qint64, qint64>{4, 8}));
}

TEST_F(PlayerControllerTest, AReleaseWhileTheLoopWaitsEndsItQuietly)
{
    playing();
    resetLogs();
    player->dispose();
    // The place is stored and the session closed by dispose() itself, before any settle(); the
    // logs were cleared earlier, so both counts are its own.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(sessions.size(), 1);
    speech.finishUtterance();
    speech.reportRange(0, 2);
    settle();
    EXPECT_EQ(changes + positionSignals + wordSignals, 0);
    // The status stays as dispose() found it, since nothing updates the player from then on.
    EXPECT_EQ(player->status(), PlaybackStatus::playing);

    // The instance itself goes while its loop waits.
    makePlayer();
    playing();
    // No expectation follows: the loop was suspended inside the player just destroyed, and
    // resuming it on the engine's next event would touch freed memory.
    player.reset();
    speech.finishUtterance();
    settle();
}

TEST_F(PlayerControllerTest, SentencePausesFollowThePauseWeights)
{
    withSettings(SpeechSettings{}.copyWith({.sentencePause = 800ms}));
    // Each utterance now ends by itself after one second of virtual time, so advancing the clock
    // is enough to run the whole text.
    speech.utteranceMs = 1000;
    open(document(u"Un : deux. Trois.\n\nQuatre."_qs));
    play();
    clock.advance(20000);
    // Each piece keeps the white space before it, so joined together they give back the text and
    // offsets still match.
    EXPECT_EQ(speech.spoken, (QStringList{u"Un :"_qs, u" deux."_qs, u" Trois."_qs, u"\n\nQuatre."_qs}));
    ASSERT_EQ(speech.speakTimes.size(), 4);
    QList<qint64> gaps;
    // A gap is the time between two starts less the utterance itself: starts 1480 ms apart leave a
    // pause of 480.
    for (qsizetype i = 1; i < speech.speakTimes.size(); ++i)
        gaps.append(speech.speakTimes[i] - speech.speakTimes[i - 1] - speech.utteranceMs);
    // The 800 ms are weighted by where the break falls: 0.6 after the colon gives 480, 1 between
    // sentences 800, and 1.6 before a new paragraph 1280.
    EXPECT_EQ(gaps, (QList<qint64>{480, 800, 1280}));
    EXPECT_EQ(player->status(), PlaybackStatus::completed);
}

TEST_F(PlayerControllerTest, SentenceBySentenceStopsAfterEachSentenceOfAChunk)
{
    withSettings(SpeechSettings{}.copyWith({.sentenceBySentence = true}));
    speech.utteranceMs = 1000;
    openThree();
    const QList<std::pair<QString, PlaybackStatus>> expected = {
        {u"Un."_qs, PlaybackStatus::paused},
        {u" Deux."_qs, PlaybackStatus::paused},
        {u" Trois."_qs, PlaybackStatus::completed},
    };
    for (const auto& [sentence, status] : expected) {
        play();
        // The utterance takes 1000 ms; the 500 left over would let a next sentence start if the
        // player did not stop by itself.
        clock.advance(1500);
        EXPECT_EQ(speech.spoken.last(), sentence);
        EXPECT_EQ(player->status(), status);
    }
    // The stops stored nothing and left the session open until the end.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(sessions.size(), 1);
}

TEST_F(PlayerControllerTest, TheSleepTimerCountsDownThenPausesThePlayer)
{
    playing();
    resetLogs();
    player->sleepTimer()->startAfter(5min);
    EXPECT_EQ(changes, 1);
    // Starting the timer notified once and each second elapsed adds one more, so 299 of the 300
    // seconds make 300 changes and leave one second.
    clock.advance(299'000);
    EXPECT_EQ(changes, 1 + 299);
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
    EXPECT_EQ(player->sleepTimer()->remaining(), Duration(1s));
    clock.advance(1000);
    // The timer has run out by now, but the pause it asks for is carried out by the player only as
    // events are processed.
    settle();
    EXPECT_EQ(player->sleepTimer()->mode(), SleepTimer::Mode::none);
    EXPECT_EQ(player->status(), PlaybackStatus::paused);

    // A stop cancels a running timer; a pause does not.
    play();
    player->sleepTimer()->startAfter(10min);
    player->requestPause();
    settle();
    EXPECT_EQ(player->sleepTimer()->mode(), SleepTimer::Mode::after);
    player->requestStop();
    settle();
    EXPECT_EQ(player->sleepTimer()->mode(), SleepTimer::Mode::none);
}
