/*
 * Drives the real SpeakController over a real store, with a synthetic microphone, a fake player
 * and a virtual clock, from the first start of a take to its playback and deletion. Scripts of
 * steps start and end takes; the encoder's work runs on a real worker, so a test has to settle
 * before it looks at the stored result. The controller, its list model, the take files and the
 * database rows are then compared with each other. Time moves only when a test advances the clock,
 * which makes durations exact.
 */
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/local/recording_dao.h"
#include "data/repositories/speaking_repository.h"
#include "features/speak/fake_take_player.h"
#include "features/speak/speak_controller.h"
#include "support/file_helpers.h"
#include "support/synthetic_pcm_source.h"
#include "support/virtual_clock.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;
using SpeakStage = SpeakController::SpeakStage;

namespace {

const QString recordingFailedTitle = u"L’enregistrement a échoué"_qs;
const QString recordingFailedDetail = u"Vérifiez qu’aucune autre application n’utilise le micro, puis réessayez."_qs;

// Sixty words.
QString sixtyWords()
{
    return u"un deux trois quatre cinq six sept huit neuf dix "_qs.repeated(6);
}

// With a document the passage spans the whole text, ending at its size; without one the title and
// the end keep their defaults.
SpeakingPassage passageOf(const QString& text, std::optional<QString> documentId = std::nullopt)
{
    SpeakingPassage passage;
    passage.text = text;
    passage.documentId = documentId;
    if (documentId) {
        passage.documentTitle = u"Un document"_qs;
        passage.end = text.size();
    }
    return passage;
}

// Which of an object's own notify signals fired: their names without "Changed", sorted.
class Notifications
{
public:
    // Starting at methodOffset leaves out the signals inherited from QObject. The spies count from
    // here on, so anything set on the object earlier does not show.
    explicit Notifications(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.emplace_back(QString::fromLatin1(method.name()).remove(u"Changed"_qs),
                                     std::make_unique<QSignalSpy>(object, method));
        }
    }

    // The spies are never cleared: the result covers everything since construction, and a signal
    // that fired several times is named once. Sorting makes it independent of the order of
    // declaration.
    QString fired() const
    {
        QStringList names;
        for (const auto& [name, spy] : m_spies) {
            if (!spy->isEmpty())
                names.append(name);
        }
        names.sort();
        return names.join(u' ');
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

class SpeakingPractice : public testing::Test
{
protected:
    SpeakingPractice() { remake(); }

    SpeakController& speak() { return *m_controller; }

    // A fresh controller over the same store, its list model checked all along.
    void remake()
    {
        // The tester watches the list of the old controller, so it has to go before that
        // controller is replaced.
        m_modelTester.reset();
        m_controller = std::make_unique<SpeakController>(m_repository, m_clock, m_players.factory());
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
            m_controller->recordings(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Steps separated by spaces: start, stop, cancel, "sound:<seconds>" of a tone fed to the
    // microphone, "wait:<ms>" of virtual time, "break" (the capture breaks off).
    void run(const QString& script)
    {
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            // Everything after the first colon, and empty for a step without one. "sound" and
            // "break" use the last source made, so a script needs a "start" that opened one before
            // them.
            const QString argument = step.section(u':', 1);
            if (step == u"start")
                speak().startRecording();
            else if (step == u"stop")
                speak().stopRecording();
            else if (step == u"cancel")
                speak().cancelRecording();
            else if (step == u"break")
                m_sources.last->breakOff(u"unplugged"_qs);
            else if (step.startsWith(u"sound:"))
                m_sources.last->feed(test::tone(argument.toDouble()));
            else if (step.startsWith(u"wait:"))
                m_clock.advance(argument.toLongLong());
            else
                ADD_FAILURE() << "unknown step " << step.toStdString();
        }
    }

    // Lets the encoder's worker finish until the stage is reached.
    void settle(SpeakStage stage = SpeakStage::idle)
    {
        // Virtual time does not move the encoder, so this waits in real time while the event loop
        // runs. It returns at once if the stage is already reached.
        EXPECT_TRUE(QTest::qWaitFor([&] { return speak().stage() == stage; }, 10'000));
        // Delivers what is still queued behind the stage change, so that the checks see the final
        // state.
        QCoreApplication::processEvents();
    }

    // A take of a second of sound.
    VoiceRecording record()
    {
        speak().setPassage(passageOf(sixtyWords()));
        run(u"start sound:1 wait:1000 stop"_qs);
        settle();
        EXPECT_TRUE(speak().lastTake());
        // If no take was stored, the check above has already failed; the empty recording merely
        // lets the caller go on without reading an empty optional.
        return speak().lastTake().value_or(VoiceRecording());
    }

    QStringList takeFiles() const { return test::entriesOf(m_fileStore.recordings()); }
    QStringList listedIds() const
    {
        QStringList ids;
        for (const VoiceRecording& take : m_controller->takes())
            ids.append(take.id);
        return ids;
    }

    // The members are built in this order, the repository from the database, store and clock above
    // it. The controller comes last, from the constructor's body, and so is destroyed before
    // everything it works on.
    test::VirtualClock m_clock;
    FileStore m_fileStore = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = AppDatabase::open(m_fileStore.databasePath());
    test::SyntheticPcmSources m_sources;
    // Read each time the repository asks for a source, so a test can switch it without making a
    // new repository.
    bool m_noInput = false;
    SpeakingRepository m_repository{*m_database, m_fileStore, m_clock,
                                    [this] { return m_sources.factory(m_noInput)(); }};
    test::FakeTakePlayers m_players;
    std::unique_ptr<SpeakController> m_controller;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
};

} // namespace

TEST_F(SpeakingPractice, RecordingATakeFromStartToStore)
{
    enum PassageKind { none, blank, words, unknownDocument };
    struct Case
    {
        const char* name;
        PassageKind passage;
        bool noInput;
        const char* script;
        // Expected: the stages notified in order, the failure kept, the seconds of the last take's
        // analysis (-1: no last take), whether it has remarks, the take files and rows left, and
        // which notifications fired.
        const char* stages;
        std::optional<FailureKind> failure;
        int analysedSeconds;
        bool reviewed;
        int files;
        int rows;
        // In alphabetical order, as Notifications returns them. The passage is missing since it is
        // set before the spies exist.
        const char* fired;
    };
    // A take under a second is stored, with 0 s and no remarks. One that received no sound leaves
    // neither file nor row, and neither does one whose insert fails because its document does not
    // exist. Of two stops, or a stop after a cancel, the second step changes nothing. "second
    // start" is the one row that ends while still recording: its file exists already, its database
    // row does not.
    const Case cases[] = {
        {"no passage", none, false, "start", "", std::nullopt, -1, false, 0, 0, ""},
        {"blank passage", blank, false, "start", "", std::nullopt, -1, false, 0, 0, ""},
        {"three ticks", words, false, "start sound:3 wait:3000 stop", "recording saving idle", std::nullopt, 3, true, 1,
         1, "elapsed lastTake level recordings stage"},
        {"under a second", words, false, "start sound:0.9 wait:900 stop", "recording saving idle", std::nullopt, 0,
         false, 1, 1, "elapsed lastTake level recordings stage"},
        {"no sound", words, false, "start wait:300 stop", "recording saving idle", FailureKind::recordingFailed, -1,
         false, 0, 0, "elapsed failure recordings stage"},
        {"failing insert", unknownDocument, false, "start sound:1 wait:1000 stop", "recording saving idle",
         FailureKind::unknown, -1, false, 0, 0, "elapsed failure level stage"},
        {"no input device", words, true, "start", "", FailureKind::recordingFailed, -1, false, 0, 0, "failure"},
        {"capture breaks off", words, false, "start sound:0.5 break wait:1000 stop", "recording saving idle",
         FailureKind::recordingFailed, -1, false, 0, 0, "elapsed failure level stage"},
        {"discard", words, false, "start sound:1 wait:1000 cancel", "recording idle", std::nullopt, -1, false, 0, 0,
         "elapsed level stage"},
        {"second stop", words, false, "start sound:1 wait:1000 stop stop", "recording saving idle", std::nullopt, 1,
         true, 1, 1, "elapsed lastTake level recordings stage"},
        {"stop during a discard", words, false, "start sound:1 wait:1000 cancel stop", "recording idle", std::nullopt,
         -1, false, 0, 0, "elapsed level stage"},
        {"second start", words, false, "start sound:1 start", "recording", std::nullopt, -1, false, 1, 0,
         "elapsed level stage"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_noInput = row.noInput;
        // The controller is new for each row, so no failure, last take or passage carries over;
        // the repository stays the same.
        remake();
        switch (row.passage) {
        case none:
            break;
        case blank:
            // The no-break space, the ideographic space and U+FEFF count as blank too, so this
            // passage cannot be recorded any more than none at all.
            speak().setPassage(passageOf(u" \t\u00a0\u3000\ufeff "_qs));
            break;
        case words:
            speak().setPassage(passageOf(sixtyWords()));
            break;
        case unknownDocument:
            speak().setPassage(passageOf(sixtyWords(), u"no-such-document"_qs));
            break;
        }
        // Made after the passage was set and before the script runs, so that it reports the
        // effects of the script alone.
        Notifications notifications(m_controller.get());
        // Collected from the signal rather than by polling, since "saving" may be over before a
        // poll would see it.
        QStringList stages;
        QObject::connect(m_controller.get(), &SpeakController::stageChanged,
                         [&] { stages.append(speak().stageName()); });

        run(QString::fromUtf8(row.script));
        const QString expectedStages = QString::fromUtf8(row.stages);
        // A row that expects no stages is idle already and passes straight through.
        settle(expectedStages.endsWith(u"recording") ? SpeakStage::recording : SpeakStage::idle);

        EXPECT_EQ(stages.join(u' ').toStdString(), expectedStages.toStdString());
        const auto nameOf = [](std::optional<FailureKind> kind) { return kind ? enumName(*kind) : u"none"_qs; };
        EXPECT_EQ(nameOf(speak().failure() ? std::optional(speak().failure()->kind()) : std::nullopt).toStdString(),
                  nameOf(row.failure).toStdString());
        if (speak().failure() && speak().failure()->kind() == FailureKind::recordingFailed) {
            EXPECT_EQ(speak().failureValue().title, recordingFailedTitle);
            EXPECT_EQ(speak().failureValue().detail, recordingFailedDetail);
            EXPECT_TRUE(speak().failure()->retryable());
        }
        // Only a negative number means no last take; 0 is a real take that lasted less than a
        // second.
        if (row.analysedSeconds < 0) {
            EXPECT_FALSE(speak().lastTake());
        } else {
            ASSERT_TRUE(speak().lastTake());
            EXPECT_EQ(speak().lastTake()->analysis.duration, std::chrono::seconds(row.analysedSeconds));
            EXPECT_EQ(speak().lastTake()->words, 60);
        }
        EXPECT_EQ(!speak().lastReview().isEmpty(), row.reviewed);
        EXPECT_EQ(takeFiles().size(), row.files);
        // The database and the list model must agree, so both are compared with the same number.
        EXPECT_EQ(m_repository.count(), row.rows);
        EXPECT_EQ(speak().recordings()->rowCount(), row.rows);
        // Metering ends with the take.
        if (speak().stage() == SpeakStage::idle)
            EXPECT_EQ(speak().level(), 0);
        EXPECT_EQ(notifications.fired().toStdString(), row.fired);

        // The next case starts from an empty store.
        speak().dispose();
        // Disposing has dropped a take that was still open, as "second start" leaves one; this
        // removes the stored ones. The wait runs the event loop until the deletion is done, or the
        // next row would count leftovers.
        QCoro::Task<qint64> clearing = m_repository.deleteAll();
        QCoro::waitFor(std::move(clearing));
    }
}

TEST_F(SpeakingPractice, TheLastTakeAgreesWithItsListedRow)
{
    // 60 words in 30.9 s: both tiles read 30 s and 120 words per minute.
    speak().setPassage(passageOf(sixtyWords()));
    // The length comes from the clock, not from the one second of sound. It is cut to whole
    // seconds before the rate is worked out: 60 words in 30 s are 120 per minute, while 30.9 s
    // would give about 117.
    run(u"start sound:1 wait:30900 stop"_qs);
    settle();
    ASSERT_TRUE(speak().lastTake());
    EXPECT_EQ(speak().lastTake()->duration, 30s);
    EXPECT_EQ(speak().lastTake()->analysis.duration, 30s);
    EXPECT_EQ(speak().lastTakeValue().wordsPerMinute, 120);
    ASSERT_EQ(speak().recordings()->rowCount(), 1);
    const QModelIndex row = speak().recordings()->index(0);
    // Compares the complete values shown by the two tiles, so a field computed differently for one
    // of them fails here.
    EXPECT_EQ(row.data(RecordingListModel::TakeRole).value<TakeValue>(), speak().lastTakeValue());
    EXPECT_EQ(row.data(RecordingListModel::TakeIdRole).toString(), speak().lastTake()->id);
}

TEST_F(SpeakingPractice, TheLevelAndTheSecondsFollowTheTake)
{
    speak().setPassage(passageOf(u"Bonjour"_qs));
    speak().startRecording();
    ASSERT_EQ(speak().stage(), SpeakStage::recording);
    LevelStream& stream = m_repository.amplitudes();
    // The level runs linearly from 0 at -45 dBFS to 1 at 0 dBFS: -22.5 is halfway and gives 0.5.
    // Values outside are clamped, so -60 gives 0 and 3 gives 1.
    const std::pair<double, double> levels[] = {{-60, 0}, {-22.5, 0.5}, {3, 1}, {-45, 0}, {0, 1}};
    for (const auto& [dbfs, level] : levels) {
        emit stream.level(dbfs);
        EXPECT_DOUBLE_EQ(speak().level(), level) << dbfs << " dBFS";
    }
    m_clock.advance(2'500);
    // Only full seconds count: 2500 ms read as 2.
    EXPECT_EQ(speak().elapsedSeconds(), 2);

    speak().cancelRecording();
    EXPECT_EQ(speak().level(), 0);
    // A late level and three more seconds must not reach a cancelled take. If they did, the level
    // would be about 0.78 and the seconds would read 5 instead of 2.
    emit stream.level(-10);
    m_clock.advance(3'000);
    settle();
    EXPECT_EQ(speak().level(), 0);
    EXPECT_EQ(speak().elapsedSeconds(), 2);
    EXPECT_TRUE(takeFiles().isEmpty());

    // A new take counts from zero.
    speak().startRecording();
    EXPECT_EQ(speak().elapsedSeconds(), 0);
}

TEST_F(SpeakingPractice, ANewPassageClearsTheReviewAndAFocusChangeDoesNot)
{
    Notifications notifications(m_controller.get());
    speak().setExercise(SpeakingExercise::readAloud);
    speak().setFocus(PracticeFocus::text);
    speak().chooseFocus(u"nonsense"_qs);
    // The first two calls set the values the controller starts with, and the third names no focus,
    // so nothing changes and nothing is notified.
    EXPECT_EQ(notifications.fired(), u""_qs);
    speak().chooseExercise(u"fromMemory"_qs);
    EXPECT_EQ(speak().exercise(), SpeakingExercise::fromMemory);
    EXPECT_EQ(speak().exerciseTitle(), u"Raconter de mémoire"_qs);

    record();
    const QList<FeedbackPoint> review = speak().lastReview();
    ASSERT_FALSE(review.isEmpty());
    speak().chooseFocus(u"slam"_qs);
    EXPECT_EQ(speak().focusTitle(), u"Le slam"_qs);
    EXPECT_EQ(speak().lastReview(), review);
    // The take keeps the focus it was recorded with, although the controller's own has moved to
    // slam.
    EXPECT_EQ(speak().lastTakeValue().focus, u"text"_qs);

    speak().choosePassage(u"Une autre phrase"_qs, u""_qs, u""_qs, 4, 9);
    EXPECT_FALSE(speak().lastTake());
    EXPECT_TRUE(speak().lastReview().isEmpty());
    // The document id is empty, so this is an own text and the offsets 4 and 9 are dropped: it
    // equals a passage built without a document.
    EXPECT_EQ(speak().passage(), passageOf(u"Une autre phrase"_qs));
    // The take stays listed.
    EXPECT_EQ(speak().recordings()->rowCount(), 1);
}

TEST_F(SpeakingPractice, PlayingTakes)
{
    const VoiceRecording first = record();
    const VoiceRecording second = record();
    // The controller keeps one player for all takes, so this reference stays valid until the
    // controller goes.
    test::FakeTakePlayer& player = *m_players.last;

    speak().play(first.id);
    EXPECT_EQ(speak().playingId(), first.id);
    EXPECT_EQ(player.loaded, m_fileStore.takeFile(first.id));
    EXPECT_TRUE(player.playing);
    // Playing the take that already plays stops it.
    speak().play(first.id);
    EXPECT_EQ(speak().playingId(), std::nullopt);
    EXPECT_FALSE(player.playing);

    speak().play(first.id);
    // Another take replaces the one playing, with no stop in between.
    speak().play(second.id);
    EXPECT_EQ(speak().playingId(), second.id);
    EXPECT_EQ(player.loaded, m_fileStore.takeFile(second.id));
    player.finish();
    EXPECT_EQ(speak().playingId(), std::nullopt);

    // A recording stops what plays.
    speak().play(second.id);
    speak().startRecording();
    EXPECT_EQ(speak().playingId(), std::nullopt);
    EXPECT_FALSE(player.playing);
    // Ends the open take, so that the playback below starts from idle.
    run(u"cancel"_qs);
    settle();

    // Playback that breaks off later fails the same way; the file is there, so the take stays.
    speak().play(second.id);
    player.breakOff();
    ASSERT_TRUE(speak().failure());
    EXPECT_EQ(speak().failure()->kind(), FailureKind::recordingMissing);
    EXPECT_EQ(speak().playingId(), std::nullopt);
    // The newest take comes first.
    EXPECT_EQ(listedIds(), (QStringList{second.id, first.id}));
    speak().dismissFailure();
    EXPECT_FALSE(speak().failure());

    // A file removed outside the application: the play fails before loading and the tile goes.
    ASSERT_TRUE(QFile::remove(m_fileStore.takeFile(first.id)));
    // Playback above left a path here. Cleared, it shows whether load was called: it must stay
    // empty, as the missing file is noticed before that.
    player.loaded.clear();
    speak().play(first.id);
    EXPECT_TRUE(player.loaded.isEmpty());
    ASSERT_TRUE(speak().failure());
    EXPECT_EQ(speak().failureValue().title, u"Cet enregistrement est introuvable"_qs);
    EXPECT_EQ(speak().failureValue().detail,
              u"Son fichier audio n’est plus sur l’appareil. Il a été retiré de la liste."_qs);
    EXPECT_FALSE(speak().failure()->retryable());
    EXPECT_EQ(speak().playingId(), std::nullopt);
    EXPECT_EQ(listedIds(), QStringList{second.id});
    EXPECT_EQ(speak().recordings()->rowCount(), 1);
}

TEST_F(SpeakingPractice, ATakeWhoseDataFolderMovedStillPlays)
{
    // A row from before the paths were relative, pointing into the folder's former place.
    VoiceRecording moved;
    moved.id = u"moved-1"_qs;
    // The folder no longer exists, but the file name matches the id, and the take is looked for in
    // the store's present folder.
    moved.path = u"/home/former/.local/share/lirafon/recordings/moved-1.m4a"_qs;
    moved.createdAt = m_clock.now();
    RecordingDao(*m_database).insert(moved);
    // The content does not matter, since the fake player never decodes it; the file only has to
    // exist.
    test::writeFile(m_fileStore.takeFile(moved.id), QByteArray(4096, 'a'));
    // The row was inserted past the controller, which lists it only after a refresh.
    speak().refresh();

    speak().play(moved.id);
    EXPECT_FALSE(speak().failure());
    EXPECT_EQ(speak().playingId(), moved.id);
    EXPECT_EQ(m_players.last->loaded, m_fileStore.takeFile(moved.id));
}

TEST_F(SpeakingPractice, DeletingTakes)
{
    const VoiceRecording first = record();
    const VoiceRecording second = record();
    speak().play(second.id);

    // This take is playing and is also the last one, so deleting it has to stop the player and
    // clear the last take with its review, while the first take keeps its row and file.
    speak().deleteRecording(second.id);
    EXPECT_EQ(speak().playingId(), std::nullopt);
    EXPECT_FALSE(speak().lastTake());
    EXPECT_TRUE(speak().lastReview().isEmpty());
    EXPECT_EQ(listedIds(), QStringList{first.id});
    EXPECT_EQ(takeFiles(), QStringList{first.id + u".m4a"_qs});
    speak().deleteRecording(u"no-such-take"_qs);
    EXPECT_EQ(listedIds(), QStringList{first.id});

    // More takes than are listed: deleting all counts and deletes every one of them.
    RecordingDao dao(*m_database);
    // Rows without files, put straight into the database. The loop index keeps the ids distinct,
    // and each row is a second newer than the one before.
    for (int i = 0; i < 120; ++i) {
        VoiceRecording row;
        row.id = QString::number(i, 36) + u"-1"_qs;
        row.createdAt = m_clock.now().addSecs(i);
        dao.insert(row);
    }
    speak().refresh();
    EXPECT_EQ(speak().recordings()->rowCount(), 100);
    // The list stops at 100, but the count covers the whole store: these 120 and the first take.
    EXPECT_EQ(speak().storedCount(), 121);

    speak().deleteAll();
    EXPECT_EQ(speak().storedCount(), 0);
    EXPECT_EQ(speak().recordings()->rowCount(), 0);
    EXPECT_TRUE(takeFiles().isEmpty());
}

TEST_F(SpeakingPractice, DisposeDiscardsTheOpenTakeAtOnce)
{
    speak().setPassage(passageOf(sixtyWords()));
    run(u"start sound:1"_qs);
    ASSERT_EQ(takeFiles().size(), 1);

    speak().dispose();
    // Checked without running the event loop in between: the file must be gone when dispose
    // returns, not some time later.
    EXPECT_TRUE(takeFiles().isEmpty());
    EXPECT_EQ(m_repository.count(), 0);
    // The player was released along with the take, which sets the guarded pointer to null.
    EXPECT_FALSE(m_players.last);

    // The passage is still set, so only the disposal keeps this from opening a new take. Running
    // the events afterwards would bring out a start that was merely delayed.
    speak().startRecording();
    speak().play(u"any"_qs);
    QCoreApplication::processEvents();
    EXPECT_TRUE(takeFiles().isEmpty());
}
