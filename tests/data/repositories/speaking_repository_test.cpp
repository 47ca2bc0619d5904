/*
 * Takes voice recordings through their life: start() opens a take and its file, the source feeds
 * sound, stop() writes the row, and cancel() or dispose() throws the take away. Sound comes from a
 * synthetic source and time from a virtual clock, so lengths and dates are exact. The tests hold
 * rows and files together: a failed or silent take leaves neither, and deleting a row must not
 * touch a file outside the recordings folder. Rows that the repository would not write itself are
 * inserted through the DAO.
 */
#include "core/utils/row_ids.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/speaking_repository.h"
#include "support/failure_kind_of.h"
#include "support/file_helpers.h"
#include "support/run_task.h"
#include "support/synthetic_pcm_source.h"
#include "support/virtual_clock.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;
using test::entriesOf;
using test::failureKindOf;
using test::runTask;

namespace {

// The repository is declared last because it is built from the members above it, and the database
// path comes from the file store.
class SpeakingTakes : public testing::Test
{
protected:
    // Records the sound and stops the take after the wall time given.
    std::optional<VoiceRecording> record(const QList<float>& sound, qint64 afterMs = 2'000,
                                         SpeakingRepository::TakeDetails details = {})
    {
        // start() has to run before the source is used, since m_sources.last refers to the source
        // made for the take.
        runTask(m_repository.start());
        m_sources.last->feed(sound);
        // Feeding sound does not move the clock. The take's wall time is set here, apart from the
        // amount of sound.
        m_clock.advance(afterMs);
        return runTask(m_repository.stop(details));
    }

    QStringList takeFiles() const { return entriesOf(m_fileStore.recordings()); }

    test::VirtualClock m_clock;
    FileStore m_fileStore = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = AppDatabase::open(m_fileStore.databasePath());
    test::SyntheticPcmSources m_sources;
    SpeakingRepository m_repository{*m_database, m_fileStore, m_clock, m_sources.factory()};
};

} // namespace

TEST_F(SpeakingTakes, StoresATakeWithItsDetails)
{
    // The spy is attached before the take starts, so that no level is missed.
    QSignalSpy levels(&m_repository.amplitudes(), &LevelStream::level);
    // Read before recording, because a take is dated by its start and not by its stop.
    const QDateTime startedAt = m_clock.now();
    SpeakingRepository::TakeDetails details;
    details.analysis.pauseCount = 2;
    details.analysis.duration = 12s;
    details.exercise = SpeakingExercise::fromMemory;
    details.focus = PracticeFocus::oratory;
    details.passageStart = 5;
    details.passageEnd = 40;
    // The surplus spaces are there on purpose: they add nothing to the word count of 3, yet the
    // quote is stored exactly as given.
    details.quote = u"  Trois mots  ici "_qs;
    // One second of sound in a take that lasts 12.9 s on the clock. The duration comes back as 12
    // s, neither rounded up to 13 nor taken from the length of the sound.
    const std::optional<VoiceRecording> take = record(test::tone(1.0), 12'900, details);

    ASSERT_TRUE(take);
    EXPECT_TRUE(RowIdGenerator::isValid(take->id));
    // The row keeps a path inside the application folder, so that the folder can move.
    EXPECT_EQ(take->path, u"recordings/"_qs + take->id + u".m4a"_qs);
    // The relative path in the row is resolved to the full path of the file.
    EXPECT_EQ(m_repository.audioFileOf(*take), m_fileStore.takeFile(take->id));
    EXPECT_EQ(takeFiles(), QStringList{take->id + u".m4a"_qs});
    // As the list reads it back, so that the two agree.
    EXPECT_EQ(take->duration, 12s);
    EXPECT_EQ(take->createdAt, startedAt);
    EXPECT_EQ(take->words, 3);
    EXPECT_EQ(take->exercise, SpeakingExercise::fromMemory);
    EXPECT_EQ(take->focus, PracticeFocus::oratory);
    EXPECT_EQ(take->analysis.pauseCount, 2);
    EXPECT_EQ(levels.size(), 6); // 1 s of sound

    // The list is read from the database, so this half shows that the details were stored and not
    // just echoed by stop().
    const QList<VoiceRecording> all = m_repository.all();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].id, take->id);
    EXPECT_EQ(all[0].path, take->path);
    EXPECT_EQ(all[0].duration, 12s);
    EXPECT_EQ(all[0].analysis.duration, 12s);
    EXPECT_EQ(all[0].quote, details.quote);
    EXPECT_EQ(all[0].passageEnd, 40);
}

TEST_F(SpeakingTakes, ATakeWithoutSoundIsDiscarded)
{
    // A take of 300 ms into which no sound was fed. Silence is no failure: stop() returns nothing,
    // and the file goes with it.
    EXPECT_EQ(record({}, 300), std::nullopt);
    EXPECT_TRUE(takeFiles().isEmpty());
    EXPECT_TRUE(m_repository.all().isEmpty());
    // Without an open take there is nothing to stop.
    EXPECT_EQ(runTask(m_repository.stop({})), std::nullopt);
}

TEST_F(SpeakingTakes, RecorderFailuresLeaveNoTakeAndNoFile)
{
    // A second repository on the same database and folder, whose source refuses to start. The
    // failed start must not count as an open take, so the stop after it finds nothing.
    SpeakingRepository failing(*m_database, m_fileStore, m_clock, m_sources.factory(/*failOnStart=*/true));
    EXPECT_EQ(failureKindOf([&] { runTask(failing.start()); }), FailureKind::recordingFailed);
    EXPECT_EQ(runTask(failing.stop({})), std::nullopt);
    EXPECT_TRUE(takeFiles().isEmpty());

    runTask(m_repository.start());
    m_sources.last->feed(test::tone(0.5));
    // The source breaks off in the middle of a take. Half a second was already recorded, but
    // stop() reports the failure instead of keeping a partial take.
    m_sources.last->breakOff(u"unplugged"_qs);
    EXPECT_EQ(failureKindOf([&] { runTask(m_repository.stop({})); }), FailureKind::recordingFailed);
    EXPECT_TRUE(takeFiles().isEmpty());
    // The take stays open until it is cancelled; its file is gone already.
    runTask(m_repository.cancel());
    EXPECT_EQ(runTask(m_repository.stop({})), std::nullopt);
}

TEST_F(SpeakingTakes, ARowThatCannotBeWrittenTakesItsFileAlong)
{
    SpeakingRepository::TakeDetails details;
    details.documentId = u"no-such-document"_qs; // the foreign key refuses it
    // The sound is already in its file when the insert is refused. Without the clean-up that file
    // would stay behind with no row leading to it. The database error reaches the caller as the
    // unknown kind.
    const FailureKind kind = failureKindOf([&] { record(test::tone(0.5), 1'000, details); });
    EXPECT_EQ(kind, FailureKind::unknown);
    EXPECT_TRUE(takeFiles().isEmpty());
    EXPECT_TRUE(m_repository.all().isEmpty());
}

TEST_F(SpeakingTakes, CancelDeletesTheTakeFile)
{
    runTask(m_repository.start());
    m_sources.last->feed(test::tone(0.5));
    // The file exists while the take is still running, so cancelling has something to remove.
    EXPECT_EQ(takeFiles().size(), 1);
    runTask(m_repository.cancel());
    EXPECT_TRUE(takeFiles().isEmpty());
    EXPECT_EQ(runTask(m_repository.stop({})), std::nullopt);
    // Cancelling with no open take is accepted.
    runTask(m_repository.cancel());

    runTask(m_repository.start());
    m_sources.last->feed(test::tone(0.5));
    // dispose() is not a task to wait for, so the file must be gone by the time it returns.
    m_repository.dispose();
    EXPECT_TRUE(takeFiles().isEmpty());
    EXPECT_TRUE(m_repository.all().isEmpty());
}

TEST_F(SpeakingTakes, DeletePruneAndDeleteAll)
{
    QList<VoiceRecording> takes;
    for (int i = 0; i < 3; ++i) {
        // The dereference relies on the tone: a take without sound would give an empty optional.
        takes.append(*record(test::tone(0.5)));
    }
    ASSERT_EQ(m_repository.all().size(), 3);

    QFile::remove(m_fileStore.takeFile(takes[0].id)); // removed outside the application
    // The result is the number of rows removed. A second run finds nothing more, so pruning can be
    // repeated freely.
    EXPECT_EQ(runTask(m_repository.pruneMissingFiles()), 1);
    EXPECT_EQ(m_repository.all().size(), 2);
    EXPECT_EQ(runTask(m_repository.pruneMissingFiles()), 0);

    runTask(m_repository.deleteRecording(takes[1]));
    EXPECT_FALSE(QFile::exists(m_fileStore.takeFile(takes[1].id)));
    EXPECT_EQ(m_repository.all().size(), 1);

    takes.append(*record(test::tone(0.5)));
    // Two rows are left to delete: the third take of the loop and the one just added.
    EXPECT_EQ(runTask(m_repository.deleteAll()), 2);
    EXPECT_TRUE(m_repository.all().isEmpty());
    EXPECT_TRUE(takeFiles().isEmpty());
}

TEST_F(SpeakingTakes, FilesAreFoundAndDeletedOnlyInsideTheRecordingsFolder)
{
    RecordingDao dao(*m_database);
    RowIdGenerator ids(m_clock);

    // A row whose stored path is missing gets the file named after its id.
    VoiceRecording pathless;
    pathless.id = ids.next();
    pathless.createdAt = m_clock.now();
    // Inserted past the repository, which gives its own takes a path.
    dao.insert(pathless);
    const QString derived = m_fileStore.recordings() + u'/' + pathless.id + u".m4a"_qs;
    test::writeFile(derived, QByteArray(2048, 'a'));
    EXPECT_EQ(m_repository.audioFileOf(m_repository.all().first()), derived);
    // Pruning uses the derived path too, so a row without a path is not mistaken for one whose
    // file is missing.
    EXPECT_EQ(runTask(m_repository.pruneMissingFiles()), 0);

    // Rows pointing elsewhere, or with an id that is no row id, never delete a file outside.
    const QString outside = m_fileStore.supportDirectory() + u"/keep.m4a"_qs;
    test::writeFile(outside, QByteArray(2048, 'b'));
    VoiceRecording elsewhere = pathless;
    elsewhere.id = ids.next();
    elsewhere.path = outside;
    dao.insert(elsewhere);
    VoiceRecording forged = pathless;
    // Joined to the folder unchecked, this id would give recordings/../keep.m4a and climb out of
    // recordings.
    forged.id = u"../keep"_qs;
    dao.insert(forged);

    // Both rows are removed while the file they point at stays. That is why deleteAll() below
    // counts just one row, the one without a path.
    runTask(m_repository.deleteRecording(elsewhere));
    runTask(m_repository.deleteRecording(forged));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(runTask(m_repository.deleteAll()), 1);
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_FALSE(QFile::exists(derived));
}

TEST_F(SpeakingTakes, AMovedApplicationFolderKeepsEveryTake)
{
    RecordingDao dao(*m_database);
    RowIdGenerator ids(m_clock);
    // Rows as an earlier version wrote them: absolute paths into a folder that has moved since.
    VoiceRecording moved;
    moved.id = ids.next();
    moved.path = u"/old/home/.local/share/lirafon/recordings/"_qs + moved.id + u".m4a"_qs;
    moved.createdAt = m_clock.now();
    dao.insert(moved);
    // The file now lies in the new folder under the take's id, while the stored path still names
    // the old one.
    test::writeFile(m_fileStore.takeFile(moved.id), QByteArray(2048, 'a'));
    // A file that is only at its stored path is found there.
    const QString elsewhere = m_fileStore.supportDirectory() + u"/kept/take.m4a"_qs;
    test::writeFile(elsewhere, QByteArray(2048, 'b'));
    VoiceRecording kept = moved;
    kept.id = ids.next();
    kept.path = elsewhere;
    dao.insert(kept);
    // Neither the stored path nor recordings/<id>.m4a: the one row that goes.
    VoiceRecording gone = moved;
    gone.id = ids.next();
    gone.path = u"recordings/"_qs + gone.id + u".m4a"_qs;
    dao.insert(gone);

    // Three outcomes of the lookup: a dead stored path gives way to recordings/<id>.m4a, a stored
    // path that exists is used even outside that folder, and with neither there is no file.
    EXPECT_EQ(m_repository.audioFileOf(moved), m_fileStore.takeFile(moved.id));
    EXPECT_EQ(m_repository.audioFileOf(kept), elsewhere);
    EXPECT_EQ(m_repository.audioFileOf(gone), std::nullopt);
    // Pruning must use the same lookup. Judging by the stored path alone would delete the moved
    // take's row as well.
    EXPECT_EQ(runTask(m_repository.pruneMissingFiles()), 1);
    QStringList left;
    for (const VoiceRecording& take : m_repository.all())
        left.append(take.id);
    EXPECT_EQ(left.size(), 2);
    EXPECT_FALSE(left.contains(gone.id));
}

TEST_F(SpeakingTakes, DeleteAllDeletesEveryTakeHoweverMany)
{
    const std::optional<VoiceRecording> recorded = record(test::tone(0.5));
    ASSERT_TRUE(recorded);
    RecordingDao dao(*m_database);
    // One transaction around the loop means one commit instead of 10,000.
    m_database->transaction([&](SqliteConnection&) {
        for (int i = 0; i < 10'000; ++i) {
            VoiceRecording row;
            // The number in base 36 keeps the ids distinct: 35 gives "z-1" and 36 gives "10-1".
            row.id = QString::number(i, 36) + u"-1"_qs;
            // The clock moved 2 s on from the start of the recorded take, so even the first of
            // these rows is newer. The one take with a file is therefore the oldest, and the first
            // to be missed by a deletion that stops after the newest 10,000.
            row.createdAt = m_clock.now().addSecs(i);
            dao.insert(row);
        }
    });
    EXPECT_EQ(m_repository.count(), 10'001);

    EXPECT_EQ(runTask(m_repository.deleteAll()), 10'001);
    EXPECT_EQ(m_repository.count(), 0);
    // The oldest take, past the newest 10,000, went with its file.
    EXPECT_TRUE(takeFiles().isEmpty());
}
