/*
 * Checks that voice recordings survive a round trip through their table, come back newest first
 * within a limit, and stay readable when columns are empty or hold unknown names. The fixture
 * opens a database in the application's own folder and builds recordings that the tests complete
 * and insert. No audio file is written: only the rows matter here.
 */
#include "core/utils/row_ids.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/local/recording_dao.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

// The order of the members matters. The file store creates the folder that holds the database, the
// DAO needs the open database, and the id generator needs the clock.
class RecordingRows : public testing::Test
{
protected:
    // Builds a recording without inserting it, so a test can fill in more fields first. The path
    // derives from the new id, which keeps the two in step.
    VoiceRecording take(const QDateTime& createdAt)
    {
        VoiceRecording recording;
        recording.id = m_ids.next();
        recording.path = m_fileStore.recordings() + u'/' + recording.id + u".m4a"_qs;
        recording.createdAt = createdAt;
        return recording;
    }

    FileStore m_fileStore = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = AppDatabase::open(m_fileStore.databasePath());
    RecordingDao m_dao{*m_database};
    test::VirtualClock m_clock;
    RowIdGenerator m_ids{m_clock};
};

} // namespace

TEST_F(RecordingRows, KeepEveryFieldWithDurationsInWholeUnits)
{
    VoiceRecording stored = take(QDateTime::fromMSecsSinceEpoch(1'772'441'000'123));
    stored.focus = PracticeFocus::slam;
    stored.exercise = SpeakingExercise::repeatAfter;
    // Stored in whole seconds and cut, not rounded: 12,900 ms reads back as 12 s, not 13.
    stored.duration = 12'900ms;
    // Set here but not in the analysis, yet both read back as 42, so the analysis takes its word
    // count from the recording.
    stored.words = 42;
    stored.quote = u"Le passage lu"_qs;
    stored.passageStart = 10;
    stored.passageEnd = 52;
    stored.analysis.duration = 12s;
    stored.analysis.pauseCount = 3;
    // Pauses are kept in whole milliseconds, cut the same way: 1,440,700 µs becomes 1,440 ms.
    stored.analysis.longestPause = 1'440'700us;
    stored.analysis.totalPause = 2'080ms;
    stored.analysis.meanLevel = 0.42;
    stored.analysis.levelSpread = 0.125;
    stored.analysis.steadiness = 0.61;
    stored.analysis.sampleCount = 80;
    m_dao.insert(stored);

    const QList<VoiceRecording> all = m_dao.all(100);
    ASSERT_EQ(all.size(), 1);
    const VoiceRecording& read = all.first();
    EXPECT_EQ(read.id, stored.id);
    EXPECT_EQ(read.path, stored.path);
    EXPECT_EQ(read.focus, PracticeFocus::slam);
    EXPECT_EQ(read.exercise, SpeakingExercise::repeatAfter);
    EXPECT_EQ(read.duration, 12s);
    EXPECT_EQ(read.analysis.duration, 12s);
    EXPECT_EQ(read.createdAt, stored.createdAt);
    EXPECT_EQ(read.words, 42);
    EXPECT_EQ(read.analysis.words, 42);
    // No document was set, and that must come back as absent rather than as an empty id.
    EXPECT_EQ(read.documentId, std::nullopt);
    EXPECT_EQ(read.quote, stored.quote);
    EXPECT_EQ(read.passageStart, 10);
    EXPECT_EQ(read.passageEnd, 52);
    EXPECT_EQ(read.analysis.pauseCount, 3);
    EXPECT_EQ(read.analysis.longestPause, 1'440ms);
    EXPECT_EQ(read.analysis.totalPause, 2'080ms);
    EXPECT_DOUBLE_EQ(read.analysis.meanLevel, 0.42);
    EXPECT_DOUBLE_EQ(read.analysis.levelSpread, 0.125);
    EXPECT_DOUBLE_EQ(read.analysis.steadiness, 0.61);
    EXPECT_EQ(read.analysis.sampleCount, 80);
}

TEST_F(RecordingRows, NewestFirstWithinTheLimit)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0));
    QStringList ids;
    for (int i = 0; i < 4; ++i) {
        const VoiceRecording recording = take(start.addSecs(i * 60));
        m_dao.insert(recording);
        // Prepending builds the expected order, newest first, while the rows are inserted oldest
        // first.
        ids.prepend(recording.id);
    }
    QStringList newest;
    for (const VoiceRecording& recording : m_dao.all(3))
        newest.append(recording.id);
    // Of the recordings at 9:00, 9:01, 9:02 and 9:03, a limit of 3 must drop the one from 9:00.
    EXPECT_EQ(newest, ids.mid(0, 3));

    m_dao.deleteRecording(ids[1]);
    EXPECT_EQ(m_dao.all(100).size(), 3);
}

TEST_F(RecordingRows, OlderRowsAndUnknownNamesReadBackWithFallbacks)
{
    // A row as the first schema wrote it: no focus, no analysis.
    m_database->connection()
        .prepare("INSERT INTO recordings (id, exercise, path, seconds, created_at) VALUES (?, ?, ?, ?, ?)")
        .bind(u"old-1"_qs, u"recite"_qs, u""_qs, 30, 1'000)
        .run();
    // The stored exercise "recite" matches no known name and falls back to reading aloud. The
    // columns left out of the INSERT give the text focus and zeros, while the 30 seconds are kept.
    const VoiceRecording read = m_dao.all(100).first();
    EXPECT_EQ(read.focus, PracticeFocus::text);
    EXPECT_EQ(read.exercise, SpeakingExercise::readAloud);
    EXPECT_EQ(read.analysis.pauseCount, 0);
    EXPECT_EQ(read.analysis.longestPause, 0s);
    EXPECT_EQ(read.analysis.meanLevel, 0);
    EXPECT_EQ(read.analysis.sampleCount, 0);
    EXPECT_EQ(read.duration, 30s);
    EXPECT_EQ(read.words, 0);
}
