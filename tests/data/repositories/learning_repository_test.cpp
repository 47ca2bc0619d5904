/*
 * Exercises the storage of reading sessions, the statistics drawn from them and the spaced
 * repetition of vocabulary, on an SQLite database and a virtual clock that starts at noon on 10
 * March 2026. The fixture stores document d-1, to which the recorded sessions belong. Tests write
 * through the repository, then read rows back by SQL or through its own queries. Day boundaries
 * depend on the process time zone, which is set once for the suite and put back at its end. Loops
 * that reuse the sessions table empty it before each case.
 */
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/repositories/learning_repository.h"
#include "support/data_fixture.h"
#include "support/virtual_clock.h"

#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

// Local times are those of Paris, with its daylight-saving changes (29 March and 25 October 2026).
class LearningRepositoryTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const char* previous = std::getenv("TZ");
        // The value is copied before setenv, which may invalidate the pointer getenv returned. An
        // absent variable stays nullopt, so that it can be told from an empty one.
        s_previousZone = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("TZ", "Europe/Paris", 1);
        // Makes the C library read TZ again; changing the variable alone need not affect local
        // time conversions.
        tzset();
    }
    static void TearDownTestSuite()
    {
        // A variable that was absent is removed again instead of being left empty.
        if (s_previousZone)
            setenv("TZ", s_previousZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Runs after the member initialisers, so dao is already usable here.
    LearningRepositoryTest() { dao.insertDocument(test::sampleDocument(u"d-1"_qs), {}); }

    // Without an explicit zone a QDateTime is in local time, so the instant depends on the TZ set
    // for the suite.
    static QDateTime at(int month, int day, int hour, int minute = 0, int second = 0, int ms = 0)
    {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute, second, ms));
    }

    // A session of the given length, started at the time.
    void listen(const QDateTime& start, std::chrono::milliseconds length, qint64 words = 10)
    {
        // The end is reached by adding elapsed milliseconds, so a negative length gives a session
        // that ends before it starts.
        learning.recordSession({u"d-1"_qs, start, start.addMSecs(length.count()), words, true});
    }

    // Reads the first row only, so callers empty the table beforehand. -1 means that no row
    // exists, which a stored 0 would not.
    qint64 storedSeconds()
    {
        SqliteStatement statement = database->connection().prepare("SELECT seconds FROM reading_sessions");
        return statement.step() ? statement.integer("seconds") : -1;
    }

    static inline std::optional<std::string> s_previousZone;
    // Declaration order matters: learning is built from the database and the clock, and dao from
    // the database, so both must come after what they use and be destroyed before it.
    test::VirtualClock clock{at(3, 10, 12)};
    std::unique_ptr<AppDatabase> database = test::openDatabase();
    DocumentDao dao{*database};
    LearningRepository learning{*database, clock};
};

} // namespace

TEST_F(LearningRepositoryTest, KeepsSessionsOfAtLeastFiveWholeSeconds)
{
    // Length is cut to whole seconds, then compared with five: 4999 ms gives 4 and is dropped,
    // though rounding would have kept it, and 65,700 ms is stored as 65. A negative length stores
    // nothing.
    const std::pair<std::chrono::milliseconds, qint64> cases[] = {
        {4999ms, -1}, {4900ms, -1}, {5000ms, 5}, {65'700ms, 65}, {-8000ms, -1}};
    for (const auto& [length, seconds] : cases) {
        database->connection().execute("DELETE FROM reading_sessions");
        listen(at(3, 10, 9), length);
        EXPECT_EQ(storedSeconds(), seconds) << length.count();
    }

    database->connection().execute("DELETE FROM reading_sessions");
    // An hour is long enough, so only the unknown document id can stop this session. The call must
    // also return without throwing.
    learning.recordSession({u"gone-1"_qs, at(3, 10, 9), at(3, 10, 10), 100, true});
    EXPECT_EQ(storedSeconds(), -1); // its document was deleted meanwhile

    learning.recordSession({u"d-1"_qs, at(3, 10, 9), at(3, 10, 9, 1), 42, false});
    SqliteStatement row = database->connection().prepare(
        "SELECT document_id, started_at, ended_at, words_read, listened FROM reading_sessions");
    ASSERT_TRUE(row.step());
    EXPECT_EQ(row.text("document_id"), u"d-1"_qs);
    EXPECT_EQ(row.integer("started_at"), at(3, 10, 9).toMSecsSinceEpoch());
    EXPECT_EQ(row.integer("ended_at"), at(3, 10, 9, 1).toMSecsSinceEpoch());
    EXPECT_EQ(row.integer("words_read"), 42);
    EXPECT_EQ(row.integer("listened"), 0);
}

// With the clock on 10 March the week runs from the 4th to the 10th, oldest first, so index 5 is
// the 9th and index 6 is today.
TEST_F(LearningRepositoryTest, WeekCountsEachSessionForTheDayItStarted)
{
    listen(at(3, 9, 23, 58), 10min, 100); // goes past midnight: counts for the 9th
    listen(at(3, 10, 0, 0), 2min, 5);
    listen(at(3, 4, 12), 1min, 1);         // the oldest day of the week
    listen(at(3, 3, 23, 59, 59), 1min, 1); // just before it
    const ReadingStats stats = learning.stats();
    ASSERT_EQ(stats.week.size(), 7);
    EXPECT_EQ(stats.week.first().day, QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    EXPECT_EQ(stats.week.last().day, QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_EQ(stats.week[0].duration, 1min);
    EXPECT_EQ(stats.week[1].duration, 0s);
    EXPECT_EQ(stats.week[5].duration, 10min);
    EXPECT_EQ(stats.week[6].duration, 2min);
    EXPECT_EQ(stats.today, 2min);
    // Totals are not limited to the week: 10 + 2 + 1 + 1 minutes and 100 + 5 + 1 + 1 words include
    // the session of 3 March. The streak covers the 9th and 10th and stops at the empty 8th.
    EXPECT_EQ(stats.totalTime, 14min);
    EXPECT_EQ(stats.totalWords, 107);
    EXPECT_EQ(stats.streak, 2);
}

TEST_F(LearningRepositoryTest, StreakEndsTodayOrYesterday)
{
    struct Case
    {
        std::vector<int> daysBack;
        qint64 streak;
    };
    // A day without reading yet does not break the streak: {1, 2} still gives 2, whereas {2, 3}
    // gives 0 because yesterday is empty too. In {0, 1, 3} the gap at 2 stops the count. The
    // ten-day case shows that the streak reaches beyond the seven days of the week.
    const Case cases[] = {
        {{}, 0}, {{1, 2}, 2}, {{2, 3}, 0}, {{0, 1, 3}, 2}, {{0}, 1}, {{1}, 1}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
    };
    for (const Case& c : cases) {
        database->connection().execute("DELETE FROM reading_sessions");
        for (int back : c.daysBack)
            listen(at(3, 10, 8).addDays(-back), 10s);
        EXPECT_EQ(learning.stats().streak, c.streak) << c.daysBack.size();
    }
}

TEST_F(LearningRepositoryTest, DaylightSavingChangesKeepCalendarDays)
{
    // 29 March has 23 hours: its sessions, the day before and the day after still form one streak.
    listen(at(3, 28, 23, 30), 10min);
    // Going back 24 hours from midnight on the 30th lands at 23:00 on the 28th, which would count
    // the 23:30 session of the 28th for the 29th. Days must therefore be stepped by calendar date.
    listen(at(3, 29, 23, 30), 20min);
    listen(at(3, 30, 0, 30), 30min);
    clock.setNow(at(3, 30, 10));
    ReadingStats stats = learning.stats();
    EXPECT_EQ(stats.streak, 3);
    EXPECT_EQ(stats.week[4].day, QDateTime(QDate(2026, 3, 28), QTime(0, 0)));
    EXPECT_EQ(stats.week[4].duration, 10min);
    EXPECT_EQ(stats.week[5].duration, 20min);
    EXPECT_EQ(stats.week[6].duration, 30min);
    for (const DailyActivity& day : stats.week)
        EXPECT_EQ(day.day.time(), QTime(0, 0)) << day.day.toString().toStdString();

    // 25 October has 25 hours.
    database->connection().execute("DELETE FROM reading_sessions");
    listen(at(10, 24, 23, 50), 1min);
    // Here the error would come from stepping forward: 48 hours after midnight on the 24th it is
    // 23:00 on the 25th, and this session would slip into the 26th.
    listen(at(10, 25, 23, 50), 2min);
    listen(at(10, 26, 0, 10), 3min);
    clock.setNow(at(10, 26, 9));
    stats = learning.stats();
    EXPECT_EQ(stats.streak, 3);
    EXPECT_EQ(stats.week[4].duration, 1min);
    EXPECT_EQ(stats.week[5].duration, 2min);
    EXPECT_EQ(stats.week[6].duration, 3min);
    EXPECT_EQ(stats.week[5].day.secsTo(stats.week[6].day), 25 * 3600);
}

TEST_F(LearningRepositoryTest, CountsDocumentsStartedAndFinished)
{
    // A saved position is enough to count as started, even position 0 in an empty document, which
    // is not finished for all that. d-4 has no position and is not counted.
    Document empty = test::sampleDocument(u"d-2"_qs);
    empty.charCount = 0;
    dao.insertDocument(empty, {});
    Document longer = test::sampleDocument(u"d-3"_qs);
    longer.charCount = 10'000;
    dao.insertDocument(longer, {});
    dao.insertDocument(test::sampleDocument(u"d-4"_qs), {});
    const QDateTime now = clock.now();
    dao.savePosition(u"d-1"_qs, {50, 0, now});
    dao.savePosition(u"d-2"_qs, {0, 0, now});
    // 9800 of 10,000 characters is 98 %, the least that counts as finished.
    dao.savePosition(u"d-3"_qs, {9800, 0, now});
    const ReadingStats stats = learning.stats();
    EXPECT_EQ(stats.documentsStarted, 3);
    EXPECT_EQ(stats.documentsFinished, 1);
    // Finishing is not remembered: moving back one character below the threshold takes the
    // document out of the count.
    dao.savePosition(u"d-3"_qs, {9799, 0, now});
    EXPECT_EQ(learning.stats().documentsFinished, 0);
}

TEST_F(LearningRepositoryTest, AddingAWordFindsItsAccentFreeTwin)
{
    // The word is trimmed, no-break space included, and keeps its accent; the normalised form
    // loses accents and case and serves to find twins. A new word is due at once.
    const VocabularyEntry first = learning.addWord(u"  élan \u00A0"_qs, std::nullopt, u"sens"_qs);
    EXPECT_EQ(first.word, u"élan"_qs);
    EXPECT_EQ(first.normalised, u"elan"_qs);
    EXPECT_EQ(first.box, 0);
    EXPECT_EQ(first.dueAt, clock.now());
    EXPECT_FALSE(first.documentId);
    EXPECT_EQ(learning.countDue(), 1);

    // The twin without a context gets this one; the note given is not taken.
    const VocabularyEntry filled = learning.addWord(u"Élan"_qs, u"Un bel élan."_qs, u"autre"_qs);
    EXPECT_EQ(filled.id, first.id);
    EXPECT_EQ(filled.context, u"Un bel élan."_qs);
    EXPECT_EQ(filled.note, u"sens"_qs);
    // An existing context is never replaced by a later one.
    const VocabularyEntry unchanged = learning.addWord(u"elan"_qs, u"Autre contexte"_qs, std::nullopt);
    EXPECT_EQ(unchanged.context, u"Un bel élan."_qs);
    ASSERT_EQ(learning.allWords().size(), 1);
    EXPECT_EQ(learning.allWords().first().context, u"Un bel élan."_qs);

    // A null note leaves the stored one alone.
    learning.editWord(unchanged, std::nullopt);
    EXPECT_EQ(learning.allWords().first().note, u"sens"_qs);
    learning.editWord(unchanged, u"nouvelle note"_qs);
    EXPECT_EQ(learning.allWords().first().note, u"nouvelle note"_qs);
    learning.deleteWord(first.id);
    EXPECT_TRUE(learning.allWords().isEmpty());
}

TEST_F(LearningRepositoryTest, DueWordsAreTheEarliestTen)
{
    // Advancing the clock gives each word its own due time. Ordered by text, the first ten would
    // end with mot17, so finding mot9 last proves the order by date.
    for (int i = 0; i < 25; ++i) {
        learning.addWord(u"mot"_qs + QString::number(i), std::nullopt, std::nullopt);
        clock.advance(1000);
    }
    learning.addWord(u"plus tard"_qs, std::nullopt, std::nullopt);
    // The newest word is reviewed correctly and leaves the due set, so 25 of the 26 words remain
    // due. countDue is not capped at ten as dueWords is.
    const VocabularyEntry later = learning.review(learning.allWords().first(), true);
    const QList<VocabularyEntry> due = learning.dueWords();
    ASSERT_EQ(due.size(), 10);
    EXPECT_EQ(due.first().word, u"mot0"_qs);
    EXPECT_EQ(due.last().word, u"mot9"_qs);
    EXPECT_EQ(learning.countDue(), 25);
    EXPECT_EQ(learning.allWords().first().id, later.id); // newest first
}

TEST_F(LearningRepositoryTest, ReviewsMoveTheWordBetweenBoxes)
{
    struct Case
    {
        int box;
        bool correct;
        int newBox;
        qint64 dueInSeconds;
    };
    // The new box sets the delay: 4 hours for box 0, then 1, 3, 7, 21 and 60 days. A wrong answer
    // goes down one box, not back to the start, and the box stays within 0 and 5.
    const Case cases[] = {
        {0, false, 0, 14'400},   {0, true, 1, 86'400},    {1, true, 2, 259'200},
        {2, true, 3, 604'800},   {3, true, 4, 1'814'400}, {4, true, 5, 5'184'000},
        {5, true, 5, 5'184'000}, {2, false, 1, 86'400},   {5, false, 4, 1'814'400},
    };
    const VocabularyEntry word = learning.addWord(u"mot"_qs, std::nullopt, std::nullopt);
    for (const Case& c : cases) {
        VocabularyEntry::Changes inBox;
        inBox.box = c.box;
        // The copy has the same id, so the single stored row is updated although its own box may
        // differ from the one given.
        const VocabularyEntry reviewed = learning.review(word.copyWith(inBox), c.correct);
        EXPECT_EQ(reviewed.box, c.newBox) << c.box << c.correct;
        EXPECT_EQ(clock.now().secsTo(reviewed.dueAt), c.dueInSeconds) << c.box << c.correct;
        EXPECT_EQ(learning.allWords().first().box, c.newBox);
    }

    // Counters continue from the entry passed in, not from the row: word still has none of the
    // loop's nine reviews, so the stored count ends at 3.
    VocabularyEntry twice = learning.review(learning.review(word, false), false);
    EXPECT_EQ(twice.box, 0);
    EXPECT_EQ(twice.reviews, 2);
    EXPECT_EQ(twice.successes, 0);
    twice = learning.review(twice, true);
    EXPECT_EQ(learning.allWords().first().reviews, 3);
    EXPECT_EQ(learning.allWords().first().successes, 1);
}
