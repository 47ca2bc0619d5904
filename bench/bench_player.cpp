// The player screen, side by side with plain work on the same data:
// - a stored 2,000,000-character, 50,000-paragraph document opened to ready-to-play (text read,
//   chunks and sentence starts, chapters, paragraph model built), beside reading the same text
//   file from disk and splitting it into lines;
// - the screen following a virtual engine through 30 s of speech (chunk changes, one far seek):
//   the longest gap between two turns of the event loop, beside a 16 ms frame;
// - a 10 MB text loaded in the player with its screen shown: the growth of the resident memory,
//   beside the text's size in UTF-16.

#include "app.h"
#include "app_view.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/player/player_controller.h"
#include "features/player/reading_surface_model.h"
#include "features/reader/reader_controller.h"
#include "router/app_router.h"
#include "support/fake_speech_engine.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include "peer_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;

namespace {

// `paragraphs` lines of `length` characters each (the last one's line feed included): words of
// French letters, a sentence end now and then.
QString document(qsizetype paragraphs, qsizetype length)
{
    static const QStringList words = {u"le"_qs,    u"vent"_qs, u"soufflait"_qs, u"sur"_qs,   u"la"_qs,
                                      u"lande"_qs, u"été"_qs,  u"où"_qs,        u"Marie"_qs, u"attendait"_qs,
                                      u"près"_qs,  u"du"_qs,   u"château"_qs,   u"forêt"_qs, u"chemin."_qs};
    QString line;
    for (qsizetype i = 0; line.size() < length - 1; ++i)
        line += words[i % words.size()] + u' ';
    line.truncate(length - 1);
    line += u'\n';
    QString text;
    text.reserve(paragraphs * length);
    for (qsizetype i = 0; i < paragraphs; ++i)
        text += line;
    return text;
}

qint64 residentBytes()
{
    QFile statm(u"/proc/self/statm"_qs);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The real application over a fake engine in virtual time, its window shown offscreen.
struct Application
{
    Application()
    {
        AppView::Options options;
        options.clock = &clock;
        options.speechEngine = [this] {
            auto engine = std::make_unique<test::FakeSpeechEngine>(clock);
            speech = engine.get();
            return engine;
        };
        view = AppView::create(std::move(options));
        app = view->app();
        app->preferences().markOnboardingCompleted();
        view->window()->resize(1000, 800);
        view->window()->show();
        app->router().go(u"/home"_qs);
        runEventsFor(100);
    }

    void showPlayer()
    {
        app->router().push(u"/player"_qs);
        runEventsFor(400);
    }

    test::VirtualClock clock;
    test::FakeSpeechEngine* speech = nullptr;
    std::unique_ptr<AppView> view;
    LirafonApp* app = nullptr;
};

Application* application = nullptr;
QString storedId;
constexpr qsizetype paragraphCount = 50'000;

void ours_open_to_ready_to_play(benchmark::State& state)
{
    LirafonApp& app = *application->app;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const DocumentContent content = test::runTask(app.libraryRepository().open(storedId));
        test::runTask(app.player().open(content));
        ReadingSurfaceModel paragraphs(app.player(), app.readerController());
        while (paragraphs.count() < paragraphCount)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        test::runTask(app.player().unload());
    }
}

void peer_read_and_split_lines(benchmark::State& state)
{
    const QString path = application->app->fileStore().textFile(storedId);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("the stored text cannot be read");
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        benchmark::DoNotOptimize(lines.size());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

// From the start of the stored document, 30 s of speech at three words a second, the utterance ending at each chunk's
// end and one seek to near the end halfway, while a 1 ms probe notes the longest gap between turns of the loop.
double longestStallMs(Application& application)
{
    LirafonApp& app = *application.app;
    test::runTask(app.player().open(test::runTask(app.libraryRepository().open(storedId))));
    test::runTask(app.player().seekTo(0));
    if (app.router().location() != u"/player"_qs)
        application.showPlayer();
    app.player().requestPlay();
    application.clock.advance(0);

    QElapsedTimer sinceTurn;
    sinceTurn.start();
    qint64 longestNs = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestNs = std::max(longestNs, sinceTurn.nsecsElapsed());
        sinceTurn.restart();
    });
    probe.start();
    sinceTurn.restart();

    test::FakeSpeechEngine& speech = *application.speech;
    qsizetype wordStart = 0;
    for (int word = 0; word < 90; ++word) {
        if (word == 45) {
            app.player().requestSeek(app.player().textLength() * 9 / 10);
            application.clock.advance(0);
            wordStart = 0;
        }
        const QString utterance = speech.speaking();
        const qsizetype next = utterance.indexOf(u' ', wordStart + 1);
        if (next < 0 || next > utterance.size() - 2) {
            speech.finishUtterance();
            wordStart = 0;
        } else {
            speech.reportRange(wordStart, next);
            wordStart = next + 1;
        }
        application.clock.advance(333);
        runEventsFor(20);
    }
    probe.stop();
    std::printf("followed to offset %lld of %lld, %s\n", qint64(app.player().position()),
                qint64(app.player().textLength()), qPrintable(app.player().statusName()));
    return double(longestNs) / 1e6;
}

// Resident memory taken by a 10 MB text loaded in the player, its screen shown, per byte of the
// text in UTF-16.
double residentGrowthPerTextByte(Application& application)
{
    LirafonApp& app = *application.app;
    test::runTask(app.player().unload());
    runEventsFor(300);
    const qint64 before = residentBytes();
    DocumentContent content;
    content.document.id = u"grand"_qs;
    content.document.title = u"Grand texte"_qs;
    content.text = document(10'000'000 / 80, 80);
    const qint64 textBytes = content.text.size() * 2;
    test::runTask(app.player().open(std::move(content)));
    runEventsFor(1500);
    return double(residentBytes() - before) / double(textBytes);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, (home.path() + u'/' + QString::fromLatin1(variable)).toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qt(argc, argv);
    QCoreApplication::setApplicationName(u"lirafon"_qs);
    benchmark::Initialize(&argc, argv);

    Application shown;
    application = &shown;
    // 40 characters a paragraph.
    const ImportOutcome outcome = test::runTask(
        shown.app->libraryRepository().importPastedText(document(paragraphCount, 40), u"Deux millions"_qs));
    storedId = std::get<ImportedDocument>(outcome).document.id;

    benchmark::RegisterBenchmark("ours_open_to_ready_to_play", ours_open_to_ready_to_play)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("peer_read_and_split_lines", peer_read_and_split_lines)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    // The median of three runs: on a shared machine one run can lose the processor to others.
    std::vector<double> stalls;
    for (int run = 0; run < 3; ++run)
        stalls.push_back(longestStallMs(shown));
    std::sort(stalls.begin(), stalls.end());
    const double stall = stalls[1];
    std::printf("longest UI stall while following 30 s of speech: %.2f ms (runs: %.2f, %.2f, %.2f)\n", stall, stalls[0],
                stalls[1], stalls[2]);
    const double growth = residentGrowthPerTextByte(shown);

    const double peer = collector.millis["peer_read_and_split_lines"];
    std::printf("ratio open to ready / read and split: %.2f\n",
                peer > 0 ? collector.millis["ours_open_to_ready_to_play"] / peer : 0.0);
    std::printf("ratio longest UI stall / 16 ms: %.2f\n", stall / 16.0);
    std::printf("ratio RSS growth / UTF-16 text size: %.2f\n", growth);
    shown.view.reset();
    return 0;
}
