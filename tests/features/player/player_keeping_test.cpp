/*
 * Checks what the player keeps and restores: stored positions, listening sessions, chapter and
 * sentence steps, voice choice, settings, audio focus, the sleep timer and release. The tests
 * drive it through requests and reported words, settle the queued work, then compare the saved
 * lists, the text last spoken and the player's status. Times are exact because they come from the
 * virtual clock. Expected offsets come from searching the generated text, whose numbered words
 * make each position recognizable.
 */
#include "core/utils/formatters.h"
#include "features/player/sleep_timer.h"
#include "features/player/voice_list_models.h"
#include "player_fixture.h"

#include <chrono>

using namespace lirafon;
using namespace lirafon::test;
using namespace std::chrono_literals;

namespace {

// "mot0 mot1 mot2 ...": word i starts at 5 * i for i below 10.
QString words(int count)
{
    // From word 10 on a word takes six characters with its space, so word i starts at 50 + 6 * (i
    // - 10): mot16 at 86, mot20 at 110.
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << u"mot"_qs + QString::number(i);
    return list.join(u' ');
}

class PlayerKeepingTest : public PlayerFixture
{
public:
    // Dereferences updatedAt unchecked, so it may be called only on a position that carries a
    // time.
    qint64 msSinceStart(const ReadingPosition& position) const { return start.msecsTo(*position.updatedAt); }

    // Initialized after the base class's clock and before SetUp, so it marks time zero of the
    // test.
    const QDateTime start = clock.now();
};

Chapter chapter(qint64 position, qint64 start, qint64 end)
{
    // Positions count from 0 and titles from 1: position 1 is "Chapitre 2".
    return Chapter{position, u"Chapitre "_qs + QString::number(position + 1), start, end, false};
}

} // namespace

TEST_F(PlayerKeepingTest, WordProgressStoresThePositionAtMostEveryFiveSeconds)
{
    const QString text = words(60);
    open(document(text));
    play();
    resetLogs();
    // A word every 300 ms for 12 s.
    for (int i = 0; i < 40; ++i) {
        // Word i is reported at i * 300 ms. With 60 words in the text, each of the 40 searched for
        // is followed by the space in the pattern.
        const qsizetype at = text.indexOf(u"mot"_qs + QString::number(i) + u' ');
        speech.reportRange(at, at + 4);
        clock.advance(300);
    }
    player->requestPause();
    settle();
    QList<qint64> times;
    for (const auto& [id, position] : saved)
        times.append(msSinceStart(position));
    // The word at 0 starts a 5 s wait that ends at 5000. The next word, at 5100, starts another
    // that ends at 10100. The one begun at 10200 is still running when the pause stores the
    // position at 12000.
    EXPECT_EQ(times, (QList<qint64>{5000, 10100, 12000}));
    // The timer stores the word current when it expires.
    EXPECT_EQ(saved[0].second.charOffset, text.indexOf(u"mot16 "_qs));
    EXPECT_EQ(saved.last().second.charOffset, text.indexOf(u"mot39 "_qs));
}

TEST_F(PlayerKeepingTest, SessionsCountTheWordsBetweenTheirStartAndThePosition)
{
    const QString text = words(100);
    // Started at 100, closed at 50: no word read.
    open(document(text, {}, 100));
    play();
    // Seeking backwards while playing keeps the session open, as the single session after the
    // pause shows. Its end lies before its start, and the count stops at 0 instead of going
    // negative.
    player->requestSeek(50);
    settle();
    clock.advance(6000);
    player->requestPause();
    settle();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].wordsRead, 0);

    // The wall clock set back an hour during 10 s still gives 10 s.
    play();
    // This session starts at 50, the start of mot10, and reaches mot20 at 110, so ten words lie
    // between them.
    speech.reportWord(u"mot20"_qs);
    clock.advance(4000);
    // Taking the wall clock at both ends would give 10 s minus an hour, a negative length. The
    // duration has to come from elapsed time, 4 s + 6 s.
    clock.setNow(clock.now().addSecs(-3600));
    clock.advance(6000);
    player->requestPause();
    settle();
    ASSERT_EQ(sessions.size(), 2);
    EXPECT_EQ(sessions[1].startedAt.msecsTo(sessions[1].endedAt), 10'000);
    EXPECT_EQ(sessions[1].wordsRead, 10);
    EXPECT_TRUE(sessions[1].listened);
}

TEST_F(PlayerKeepingTest, AStopNeverOverwritesTheReachedPositionWithZero)
{
    const QString text = words(20);
    open(document(text, {}, 0, u"first"_qs));
    play();
    speech.reportWord(u"mot7"_qs);
    settle();
    player->requestStop();
    settle();
    // The stop stores offset 35, the start of mot7, once. The position in memory goes back to 0
    // afterwards, and that value must not reach the store.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].second.charOffset, text.indexOf(u"mot7"_qs));
    // Neither another opening nor the release stores the 0 in memory for it.
    open(document(text, {}, 0, u"second"_qs));
    EXPECT_EQ(saved.size(), 1);
    player->requestStop();
    settle();
    player->dispose();
    // Stopping and releasing the second document add one entry between them, under its own id; the
    // first document gets no further entry.
    EXPECT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[1].first, u"second"_qs);

    // Reading again gives the player a position to store.
    makePlayer();
    open(document(text, {}, 0, u"first"_qs));
    play();
    // This stop comes before any word. The second play then reaches mot2, so the release has a
    // real position to store, offset 10, despite the earlier stop.
    player->requestStop();
    settle();
    play();
    speech.reportWord(u"mot2"_qs);
    settle();
    player->dispose();
    EXPECT_EQ(saved.last().second.charOffset, text.indexOf(u"mot2"_qs));
}

TEST_F(PlayerKeepingTest, ChapterAndSentenceSteps)
{
    // Three chapters of 1,000, 2,000 and 1,000 characters.
    const QString text = QString(u"a"_qs).repeated(4000);
    // The lengths differ on purpose, because how far into a chapter "previous" still leaves it
    // depends on the length. At 400 of 2,000 it goes back but at 260 of 1,000 it restarts, so the
    // limit is no fixed count. At 250 of 1,000 it goes back but at 450 of 2,000 it restarts, so it
    // is no fixed share either.
    const QList<Chapter> chapters = {chapter(0, 0, 1000), chapter(1, 1000, 3000), chapter(2, 3000, 4000)};
    // The sentences start at 0, 4 and 10. One character into a sentence, "previous" still goes to
    // the one before; two characters in, it restarts the current one. "Next" in the last sentence
    // goes to 15, the final character, not to the length 16.
    const QString sentences = u"Un. Deux. Trois."_qs;
    enum class Step { previousChapter, nextChapter, nextSentence, previousSentence };
    struct Case
    {
        const char* name;
        bool inChapters;
        qint64 from;
        Step step;
        qint64 to;
    };
    const Case cases[] = {
        {"previous chapter, 2,000 characters, 450 in", true, 1450, Step::previousChapter, 1000},
        {"previous chapter, 2,000 characters, 400 in", true, 1400, Step::previousChapter, 0},
        {"previous chapter, 1,000 characters, 260 in", true, 3260, Step::previousChapter, 3000},
        {"previous chapter, 1,000 characters, 250 in", true, 3250, Step::previousChapter, 1000},
        {"previous chapter, in the first", true, 100, Step::previousChapter, 100},
        {"next chapter", true, 1500, Step::nextChapter, 3000},
        {"next chapter, in the last", true, 3500, Step::nextChapter, 3500},
        {"next sentence from 4", false, 4, Step::nextSentence, 10},
        {"previous sentence from 4", false, 4, Step::previousSentence, 0},
        {"previous sentence from 5", false, 5, Step::previousSentence, 0},
        {"previous sentence from 6", false, 6, Step::previousSentence, 4},
        {"next sentence from 12", false, 12, Step::nextSentence, 15},
        {"previous sentence from 12", false, 12, Step::previousSentence, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One player serves all the cases, so each opening must replace the text, chapters and
        // position left by the case before.
        open(c.inChapters ? document(text, chapters, c.from) : document(sentences, {}, c.from));
        switch (c.step) {
        case Step::previousChapter:
            player->requestPreviousChapter();
            break;
        case Step::nextChapter:
            player->requestNextChapter();
            break;
        case Step::nextSentence:
            player->requestNextSentence();
            break;
        case Step::previousSentence:
            player->requestPreviousSentence();
            break;
        }
        settle();
        EXPECT_EQ(player->position(), c.to);
    }
}

TEST_F(PlayerKeepingTest, EstimatesFollowTheProgress)
{
    DocumentContent content = document(QString(u"a"_qs).repeated(1000), {}, 500);
    // document() leaves the word count unset. With 1,000 words and half the text behind, 500
    // remain to be spoken at rate 1.0.
    content.document.wordCount = 1000;
    open(content);
    EXPECT_DOUBLE_EQ(player->progress(), 0.5);
    EXPECT_EQ(player->estimatedRemaining(), Formatters::estimatedSpeechTime(500, 1.0));
    EXPECT_EQ(player->estimatedTotal(), Formatters::estimatedSpeechTime(1000, 1.0));
}

TEST_F(PlayerKeepingTest, TheInterfaceLanguageWinsAndTheDefaultVoiceIsNotStored)
{
    speech.languageList = {LanguageOption::fromCode(u"en-US"_qs), LanguageOption::fromCode(u"fr-FR"_qs)};
    speech.voiceList = {{u"en-us-x-network"_qs, u"en-US"_qs}, {u"fr-fr-x-frc-local"_qs, u"fr-FR"_qs}};
    preferences.writeLanguage(u"fr"_qs);
    // The system locale points to English and English comes first in both engine lists, so French
    // can win only through the stored interface language.
    locales = {u"en_US"_qs};
    makePlayer();
    runTask(player->loadVoices());
    EXPECT_EQ(player->settings().languageCode, u"fr-FR"_qs);
    EXPECT_EQ(player->settings().voiceName, u"fr-fr-x-frc-local"_qs);
    ASSERT_FALSE(speech.applied.isEmpty());
    EXPECT_EQ(speech.applied.last().languageCode, u"fr-FR"_qs);
    // The chosen language reaches the engine but not the preferences. If it were stored, it would
    // count as the user's choice and hide a later change of interface language.
    EXPECT_EQ(preferences.readSpeechSettings().languageCode, std::nullopt);
    // The voice list is narrowed to the current language, while the language list keeps both.
    EXPECT_EQ(player->voiceModel()->rowCount(), 1);
    EXPECT_EQ(player->languageModel()->rowCount(), 2);

    // Without a stored interface language the system's locales choose.
    preferences.writeLanguage(std::nullopt);
    // A new player starts without the earlier choice. The locale en_US has to match the engine's
    // en-US despite the different separator.
    makePlayer();
    runTask(player->loadVoices());
    EXPECT_EQ(player->settings().languageCode, u"en-US"_qs);
}

TEST_F(PlayerKeepingTest, NewSettingsResumeAtTheSameWordUnlessAPauseCameMeanwhile)
{
    const QString text = words(20);
    open(document(text));
    play();
    speech.reportWord(u"mot5"_qs);
    settle();
    // Cleared here so that the single save and session counted below belong to the settings
    // change.
    resetLogs();
    // Applying interrupts the speech, so the player speaks again from the start of mot5, offset
    // 25, rather than from the beginning.
    runTask(player->updateSettings(player->settings().copyWith({.rate = 1.5})));
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
    EXPECT_EQ(speech.spoken.last(), text.mid(text.indexOf(u"mot5"_qs)));
    EXPECT_EQ(speech.applied.last().rate, 1.5);
    EXPECT_EQ(preferences.readSpeechSettings().rate, 1.5);
    // The pause stored the position and closed the session; the resumption opened another.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(sessions.size(), 1);

    // A pause asked for while the settings are applied stays.
    speech.hold = true;
    player->requestSettings({{u"rate"_qs, 0.75}});
    settle();
    // The settings step would resume by itself once released; it has to notice that a pause was
    // asked for in the meantime.
    player->requestPause();
    settle();
    speech.release();
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::paused);
    EXPECT_EQ(speech.applied.last().rate, 0.75);

    // Applies run one after another: the engine ends with the last settings.
    speech.hold = true;
    player->requestSettings({{u"rate"_qs, 1.25}});
    // Requested while the first apply is held. If the two overlapped, 1.25 could finish late and
    // replace 1.75 in the engine.
    player->requestSettings({{u"rate"_qs, 1.75}});
    settle();
    speech.release();
    settle();
    // Lets the second apply finish too, should it be held in its turn.
    speech.release();
    settle();
    EXPECT_EQ(speech.applied.last().rate, 1.75);
}

TEST_F(PlayerKeepingTest, AFocusPauseResumesAtTheWordUnlessTheOutputBecameNoisy)
{
    const QString text = words(20);
    open(document(text));
    play();
    speech.reportWord(u"mot3"_qs);
    settle();
    emit session->interrupted();
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::paused);
    // Emitted straight from the focus service, so the test covers the player's answer to a resume
    // and not how the session produces one.
    emit focus.event(AudioFocusEvent::resume);
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
    EXPECT_EQ(speech.spoken.last(), text.mid(text.indexOf(u"mot3"_qs)));

    speech.reportWord(u"mot4"_qs);
    settle();
    emit session->interrupted();
    settle();
    // Arrives while already paused by the interruption. It must cancel the pending resumption, or
    // the resume below would restart the sound on the new output.
    emit session->becameNoisy();
    settle();
    emit focus.event(AudioFocusEvent::resume);
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::paused);
}

TEST_F(PlayerKeepingTest, ASeekIntoAnotherChapterInChapterEndModePausesAtTheNextWord)
{
    const QString text = words(40);
    const qsizetype second = text.indexOf(u"mot20"_qs);
    open(document(text, {chapter(0, 0, second), chapter(1, second, text.size())}));
    play();
    speech.reportWord(u"mot1"_qs);
    settle();
    // Started while chapter 0 is current, so the seek to offset 110 leaves the chapter whose end
    // is awaited.
    player->sleepTimer()->startAtChapterEnd();
    player->requestSeek(second);
    settle();
    // The seek alone does not pause. The first word reported in the new chapter triggers it, and
    // the timer then returns to none.
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
    speech.reportWord(u"mot20"_qs);
    settle();
    EXPECT_EQ(player->status(), PlaybackStatus::paused);
    EXPECT_EQ(player->sleepTimer()->mode(), SleepTimer::Mode::none);
}

TEST_F(PlayerKeepingTest, NothingIsNotifiedAfterTheRelease)
{
    open(document(words(20)));
    play();
    player->sleepTimer()->startAfter(1min);
    player->dispose();
    // Cleared after the release, because the release itself may store or notify.
    resetLogs();
    speech.reportWord(u"mot2"_qs);
    emit session->interrupted();
    // Twice the sleep timer's minute, so a timer still running would expire here.
    clock.advance(120'000);
    player->requestPlay();
    player->requestSettings({{u"rate"_qs, 1.5}});
    settle();
    EXPECT_EQ(changes + positionSignals + wordSignals, 0);
    EXPECT_TRUE(saved.isEmpty());
}
