/*
 * Runs the player over the eSpeak synthesizer with a virtual audio output, to check that the
 * highlighted word follows the sound being played. Synthesized audio arrives through the event
 * loop while playback moves with the virtual clock, so playUntil drives both until a condition
 * holds. One test pauses and resumes at the word heard, the other sends a burst of seeks.
 */
#include "data/services/espeak_synthesizer.h"
#include "data/services/preferences_service.h"
#include "data/services/tts_service.h"
#include "features/player/player_controller.h"
#include "support/fake_audio_session.h"
#include "support/run_task.h"
#include "support/virtual_audio_output.h"
#include "support/virtual_clock.h"

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The player over the real engine, whose audio plays in virtual time: the emphasis must follow
// what has been heard, not what has been synthesized.
class PlayerSpeechTest : public testing::Test
{
public:
    void SetUp() override
    {
        auto sink = std::make_unique<VirtualAudioOutput>(clock);
        // Kept before the output is moved into the synthesizer; the pointer stays usable as long
        // as speech lives.
        output = sink.get();
        speech = std::make_unique<TtsService>(std::make_unique<EspeakSynthesizer>(std::move(sink), clock));
        preferences.writeSpeechSettings(SpeechSettings{}.copyWith({.languageCode = u"fr-fr"_qs}));
        focus.configure();
        player = std::make_unique<PlayerController>(
            *speech, preferences, focus, [] { return QStringList{}; }, [](const QString&, const ReadingPosition&) {},
            [](const SessionRecord&) {}, clock);
    }

    // Lets the worker's audio arrive and plays 10 ms at a time until the condition holds.
    void playUntil(const std::function<bool()>& done)
    {
        // The condition is tested before each step, so one that already holds moves no time. The
        // limit is 100,000 steps of 10 ms, or 1,000 s of virtual time, after which the assertion
        // fails instead of the test hanging.
        for (int step = 0; !done() && step < 100000; ++step) {
            QCoreApplication::processEvents();
            clock.advance(10);
            if (step % 50 == 0)
                QThread::msleep(1);
        }
        // A fatal failure here leaves this function but not the calling test, which goes on.
        ASSERT_TRUE(done());
    }

    QString spokenWord() const
    {
        // The range's end is exclusive. Without a highlight the result is empty, which matches no
        // word of the text.
        const auto range = player->highlightRange();
        return range ? text.mid(range->first, range->second - range->first) : QString();
    }

    const QString text = u"Un deux trois quatre cinq six sept huit neuf dix onze douze treize quatorze quinze."_qs;
    // Declared before speech and player, which use it and are destroyed first.
    VirtualClock clock;
    VirtualAudioOutput* output = nullptr;
    std::unique_ptr<TtsService> speech;
    PreferencesService preferences = PreferencesService::create();
    AudioFocusService focus{[] { return std::make_unique<FakeAudioSession>(); }};
    std::unique_ptr<PlayerController> player;
};

} // namespace

TEST_F(PlayerSpeechTest, TheEmphasisIsTheWordHeardAndPauseResumesThere)
{
    DocumentContent content;
    content.document.id = u"doc"_qs;
    content.text = text;
    runTask(player->open(content));
    player->requestPlay();
    // Synthesis runs far ahead of the 1.2 s heard.
    playUntil([&] { return output->playedMs() >= 1200; });
    // Makes the test meaningful: with over 2 s synthesized but not yet played, a highlight driven
    // by synthesis would be well ahead of the sound.
    EXPECT_GT(output->queuedMs(), 2000);
    const QString heard = spokenWord();
    // Dropping the final period leaves fifteen bare words, so the last one can match too.
    const QStringList words = text.chopped(1).split(u' ');
    const qsizetype index = words.indexOf(heard);
    // Rejects -1, for no highlight or a partial word, and 0, for a highlight stuck on the first
    // word. With the limit below, indexes 1 to 6 pass, "deux" to "sept".
    ASSERT_GE(index, 1) << heard.toStdString();
    // At some three words a second, 1.2 s in is an early word, not the chunk's last.
    EXPECT_LT(index, words.size() / 2) << heard.toStdString();
    EXPECT_EQ(player->position(), player->highlightRange()->first);

    runTask(player->pause());
    EXPECT_EQ(player->status(), PlaybackStatus::paused);
    // The highlight has to survive the pause, since it is read here without a check.
    const qint64 pausedAt = player->highlightRange()->first;
    player->requestPlay();
    playUntil([&] { return player->status() == PlaybackStatus::playing && player->highlightRange(); });
    EXPECT_EQ(player->highlightRange()->first, pausedAt);
    EXPECT_EQ(spokenWord(), heard);
}

TEST_F(PlayerSpeechTest, QuickSeeksOverTheRealEngine)
{
    DocumentContent content;
    content.document.id = u"doc"_qs;
    content.text = text;
    runTask(player->open(content));
    player->requestPlay();
    playUntil([&] { return player->highlightRange().has_value(); });
    const qint64 target = text.indexOf(u"dix"_qs);
    // Ten seeks in a row with no event processing between them, so answers to the earlier ones may
    // still arrive after the last. The last target, "dix" at 45, must win over "cinq" at 21.
    for (int i = 0; i < 5; ++i) {
        player->requestSeek(text.indexOf(u"cinq"_qs));
        player->requestSeek(target);
    }
    // The highlight left from the start of the text lies before the target, so it cannot satisfy
    // the condition.
    playUntil([&] { return player->highlightRange() && player->highlightRange()->first >= target; });
    EXPECT_EQ(spokenWord(), u"dix"_qs);
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
}
