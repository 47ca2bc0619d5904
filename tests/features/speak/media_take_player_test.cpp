/*
 * Records a short take with the real recorder, plays it through the real media player into a sound
 * server started for this test alone, then gives the player a missing file and one that holds no
 * sound. The server must be up and PULSE_SERVER set before the player is created, so the test
 * makes the server first, which also means it is destroyed last. Where no server can be started,
 * the test is skipped.
 */
#include "data/services/voice_recorder_service.h"
#include "features/speak/media_take_player.h"
#include "support/file_helpers.h"
#include "support/run_task.h"
#include "support/synthetic_pcm_source.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// A PulseAudio server of the test's own, with a null sink that plays in real time, so that the
// player has an output without audio hardware and never reaches the user's own server.
class PrivateSoundServer
{
public:
    PrivateSoundServer()
    {
        const QString program = QStandardPaths::findExecutable(u"pulseaudio"_qs);
        if (program.isEmpty() || !m_runtime.isValid())
            return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_qs, m_runtime.path());
        m_server.setProcessEnvironment(environment);
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        // With -n the server runs no default script and has just the two modules named here; an
        // idle time of -1 keeps it from exiting while no client is connected.
        m_server.start(program, {u"--daemonize=no"_qs, u"--exit-idle-time=-1"_qs, u"-n"_qs,
                                 u"--load=module-null-sink"_qs, u"--load=module-native-protocol-unix"_qs});
        if (!m_server.waitForStarted(5'000))
            return;
        const QString socket = m_runtime.path() + u"/pulse/native"_qs;
        // The wait also ends when the server exits early, so a failed start does not cost the full
        // ten seconds. That is why both conditions are checked again below.
        QTest::qWaitFor([&] { return QFileInfo::exists(socket) || m_server.state() == QProcess::NotRunning; }, 10'000);
        m_ready = m_server.state() == QProcess::Running && QFileInfo::exists(socket);
        if (m_ready)
            qputenv("PULSE_SERVER", (u"unix:"_qs + socket).toUtf8());
    }

    ~PrivateSoundServer()
    {
        qunsetenv("PULSE_SERVER");
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5'000)) {
            m_server.kill();
            m_server.waitForFinished(5'000);
        }
    }

    bool ready() const { return m_ready; }

private:
    QTemporaryDir m_runtime;
    QProcess m_server;
    bool m_ready = false;
};

} // namespace

TEST(MediaTakePlayer, PlaysATakeToItsEndAndReportsWhatItCannotPlay)
{
    PrivateSoundServer server;
    if (!server.ready())
        GTEST_SKIP() << "no PulseAudio server could be started";

    // A real take, as the recorder writes it.
    QTemporaryDir folder;
    const QString take = folder.filePath(u"take.m4a"_qs);
    test::SyntheticPcmSources sources;
    VoiceRecorderService recorder(sources.factory());
    test::runTask(recorder.start(take));
    sources.last->feed(test::tone(0.4));
    ASSERT_EQ(test::runTask(recorder.stop()), take);

    MediaTakePlayer player;
    QSignalSpy completed(&player, &TakePlayer::completed);
    QSignalSpy failed(&player, &TakePlayer::failed);
    player.load(take);
    player.play();
    // The 0.4 s of tone plays in real time. The wait counts only a signal that arrives after it
    // has begun.
    EXPECT_TRUE(completed.wait(10'000));
    EXPECT_TRUE(failed.isEmpty()) << (failed.isEmpty() ? "" : failed.first().first().toString().toStdString());

    // A missing file fails before anything is loaded; a file that holds no sound fails later.
    EXPECT_THROW(player.load(folder.filePath(u"gone.m4a"_qs)), std::runtime_error);
    const QString garbage = folder.filePath(u"garbage.m4a"_qs);
    test::writeFile(garbage, QByteArray("not a take at all ").repeated(200));
    player.load(garbage);
    player.play();
    EXPECT_TRUE(failed.wait(10'000));
    // Still 1, from the real take: a file that fails must not be reported as completed as well.
    EXPECT_EQ(completed.size(), 1);
}
