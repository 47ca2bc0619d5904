// Start-up of the lirafon program, from process start to its first frame on the home page of a
// warm profile, and its resident memory once it shows that page, beside a minimal Qt Quick
// window (one Window, one Rectangle) built with the same settings. Both are started as processes
// the same way, on the display when there is one; Qt's render-loop log marks each frame drawn.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// How long the process runs on after its first frame before its memory is read: long enough for
// what start-up leaves until after that frame.
constexpr int settleMs = 1500;
constexpr int frameTimeoutMs = 20000;
// How long the machine is left idle before each start. A program started right after the other
// one, which drew frames until it ended, starts markedly faster (about 25 ms here) than after a
// pause: without one, the program that always came second was favoured.
constexpr int idleBeforeStartMs = 1500;
constexpr int runs = 5;

struct Launch
{
    double firstFrameMs = 0;
    double rssMiB = 0;
};

double residentMiB(qint64 pid)
{
    QFile status(u"/proc/%1/status"_qs.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// A home of its own for the programs: the onboarding already seen, so lirafon opens on "/home".
class Profile
{
public:
    Profile()
    {
        QDir(m_home.path()).mkpath(u"config/lirafon"_qs);
        QFile preferences(m_home.filePath(u"config/lirafon/preferences.json"_qs));
        if (preferences.open(QIODevice::WriteOnly))
            preferences.write(R"({"onboarding_completed":true})");
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_qs, m_home.filePath(u"config"_qs));
        environment.insert(u"XDG_DATA_HOME"_qs, m_home.filePath(u"data"_qs));
        environment.insert(u"XDG_CACHE_HOME"_qs, m_home.filePath(u"cache"_qs));
        // A real display when there is one; else the offscreen platform, as the tests use.
        if (!environment.contains(u"QT_QPA_PLATFORM"_qs) && !environment.contains(u"DISPLAY"_qs) &&
            !environment.contains(u"WAYLAND_DISPLAY"_qs))
            environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        // Each frame the render loop finishes, and the ones it skips while the window is not ready.
        environment.insert(u"QT_LOGGING_RULES"_qs,
                           u"qt.scenegraph.time.renderloop.debug=true;qt.scenegraph.renderloop.debug=true"_qs);
        return environment;
    }

private:
    QTemporaryDir m_home;
};

// Reads the render loop's log line by line: the first frame drawn is the first one finished
// that the loop did not skip.
class FirstFrame
{
public:
    bool drawnBy(const QByteArray& line)
    {
        const QByteArray text = line.toLower();
        if (text.contains("rendering started"))
            m_skipped = false;
        else if (text.contains("skipping render"))
            m_skipped = true;
        return text.contains("frame rendered") && !m_skipped;
    }

private:
    bool m_skipped = false;
};

std::optional<Launch> launch(const QString& program, const QProcessEnvironment& environment)
{
    QThread::msleep(idleBeforeStartMs);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    std::optional<Launch> result;
    FirstFrame frames;
    while (!result && clock.elapsed() < frameTimeoutMs && process.waitForReadyRead(frameTimeoutMs)) {
        while (!result && process.canReadLine()) {
            if (frames.drawnBy(process.readLine()))
                result = Launch{clock.nsecsElapsed() / 1e6, 0};
        }
    }
    if (result) {
        // Keep reading, so that the program never waits on a full pipe.
        QElapsedTimer settled;
        settled.start();
        while (settled.elapsed() < settleMs) {
            process.waitForReadyRead(int(settleMs - settled.elapsed()));
            process.readAll();
        }
        result->rssMiB = residentMiB(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct Series
{
    std::vector<double> firstFrameMs;
    std::vector<double> rssMiB;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString ours = QStringLiteral(LIRAFON_PROGRAM);
    const QString peer = QStringLiteral(MINIMAL_WINDOW_PROGRAM);
    const Profile profile;
    const QProcessEnvironment environment = profile.environment();

    // A first run of each warms the profile (the database is made and migrated) and the file
    // caches; then the two take turns, so that a change in the machine's load touches both alike.
    if (!launch(ours, environment) || !launch(peer, environment)) {
        std::fprintf(stderr, "no first frame\n");
        return 1;
    }
    Series home;
    Series minimal;
    for (int run = 1; run <= runs; ++run) {
        const std::optional<Launch> a = launch(ours, environment);
        const std::optional<Launch> b = launch(peer, environment);
        if (!a || !b) {
            std::fprintf(stderr, "no first frame\n");
            return 1;
        }
        std::printf("run %d: lirafon %.1f ms, %.1f MiB; minimal window %.1f ms, %.1f MiB\n", run, a->firstFrameMs,
                    a->rssMiB, b->firstFrameMs, b->rssMiB);
        home.firstFrameMs.push_back(a->firstFrameMs);
        home.rssMiB.push_back(a->rssMiB);
        minimal.firstFrameMs.push_back(b->firstFrameMs);
        minimal.rssMiB.push_back(b->rssMiB);
    }

    const double homeFrame = median(home.firstFrameMs);
    const double homeRss = median(home.rssMiB);
    const double minimalFrame = median(minimal.firstFrameMs);
    const double minimalRss = median(minimal.rssMiB);
    const QString platform = environment.value(u"QT_QPA_PLATFORM"_qs, u"the display"_qs);
    std::printf("\non %s, medians of %d runs: lirafon %.1f ms to the first frame at home, %.1f MiB resident there; "
                "minimal window %.1f ms, %.1f MiB\n",
                qPrintable(platform), runs, homeFrame, homeRss, minimalFrame, minimalRss);
    std::printf("ratio first frame / minimal window: %.2f\n", minimalFrame > 0 ? homeFrame / minimalFrame : 0.0);
    std::printf("ratio RSS / minimal window: %.2f\n", minimalRss > 0 ? homeRss / minimalRss : 0.0);
    return 0;
}
