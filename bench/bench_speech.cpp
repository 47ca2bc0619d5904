// Time to the first audio buffer, beside espeak-ng alone from its synthesis call to its first
// audio callback with samples for the same 3000-character French chunk: ours from speak for that
// chunk, and from play for a loaded 2,000,000-character document.

#include "data/services/audio_focus_service.h"
#include "data/services/audio_output.h"
#include "data/services/espeak_synthesizer.h"
#include "data/services/preferences_service.h"
#include "data/services/tts_service.h"
#include "features/player/player_controller.h"
#include "peer_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <espeak-ng/espeak_ng.h>

using namespace lirafon;

namespace {

// Repeats the sentences in turn, each followed by a space, until there are at least 3000 UTF-16
// units, then cuts to exactly 3000. The text is the same on each call, which keeps the espeak-ng
// run and ours comparable.
QString frenchChunk()
{
    const QStringList sentences = {
        u"Le matin où tout commença, la brume s’attardait encore sur les toits de la vieille ville."_qs,
        u"Élise ouvrit la fenêtre, respira l’air humide et pensa qu’il faudrait bientôt partir."_qs,
        u"Au bout de la rue, le boulanger saluait déjà les premiers passants d’un geste amical."_qs,
        u"« Vous prendrez bien un croissant ? » demanda-t-il à l’enfant qui hésitait devant la vitrine."_qs,
        u"Personne ne savait encore que cette journée changerait la vie de tout le quartier."_qs,
    };
    QString chunk;
    for (qsizetype i = 0; chunk.size() < 3000; ++i)
        chunk += sentences[i % sentences.size()] + u' ';
    return chunk.left(3000);
}

QString longDocument()
{
    const QString chunk = frenchChunk();
    QString text;
    // Leaves room for the last append to overshoot, so the text grows without reallocating: 667
    // chunks of 3000 make 2,001,000 units, which are then cut to 2,000,000.
    text.reserve(2'000'000 + chunk.size());
    while (text.size() < 2'000'000)
        text += chunk;
    return text.left(2'000'000);
}

// Notes when the first samples arrive and then plays nothing.
class FirstBufferOutput final : public AudioOutput
{
public:
    bool open(int) override { return true; }
    void write(QByteArrayView) override
    {
        // Only the first write after the flag is reset ends the wait. Later writes of the same
        // utterance must not call exit() again, or they could end an event loop that waits for
        // something else.
        if (!gotFirst) {
            gotFirst = true;
            QCoreApplication::exit();
        }
    }
    qint64 playedMs() override { return 0; }
    void clear() override {}
    QString failure() const override { return {}; }

    bool gotFirst = false;
};

// Notes the first callback that carries samples, then stops the synthesis.
QElapsedTimer peerTimer;
// -1 means that no samples have come yet, so a time of 0 ns would still count as an arrival.
qint64 peerFirstAudioNs = -1;

// The return value steers espeak-ng: 0 lets the synthesis go on, 1 aborts it. A call without
// samples, with a null pointer or a count of 0, returns 0 and leaves the time unset.
int firstAudio(short* samples, int count, espeak_EVENT*)
{
    if (peerFirstAudioNs < 0 && samples && count > 0)
        peerFirstAudioNs = peerTimer.nsecsElapsed();
    return peerFirstAudioNs < 0 ? 0 : 1;
}

void espeakAloneFirstAudio(benchmark::State& state)
{
    // A null path selects the library's default data directory. It has to be settled before
    // espeak_ng_Initialize, which loads the data from there.
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        state.SkipWithError("espeak-ng data missing");
        return;
    }
    // In synchronous mode the callback runs inside espeak_ng_Synthesize, on this thread, so the
    // plain globals it writes can be read as soon as that call returns. Each buffer holds up to
    // 100 ms of sound.
    espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 100, nullptr);
    espeak_SetSynthCallback(firstAudio);
    espeak_VOICE selector{};
    selector.languages = "fr-fr";
    espeak_ng_SetVoiceByProperties(&selector);
    const QByteArray chunk = frenchChunk().toUtf8();
    for (auto _ : state) {
        peerFirstAudioNs = -1;
        peerTimer.start();
        // The size counts the terminating zero, which QByteArray keeps after its data. It is a
        // size in bytes, above 3000 here because accented letters take two or more bytes in UTF-8.
        espeak_ng_Synthesize(chunk.constData(), std::size_t(chunk.size()) + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
        // Manual time is given in seconds: 5,000,000 ns becomes 0.005 s and is reported as 5 ms.
        // Should no samples arrive, the length of the whole call is counted instead.
        state.SetIterationTime(double(peerFirstAudioNs < 0 ? peerTimer.nsecsElapsed() : peerFirstAudioNs) / 1e9);
    }
}

void oursFirstAudioBuffer(benchmark::State& state)
{
    auto output = std::make_unique<FirstBufferOutput>();
    // The raw pointer is taken before the output moves into the synthesizer, since the benchmark
    // still has to reset and read the flag in each iteration.
    FirstBufferOutput* sink = output.get();
    TtsService service(std::make_unique<EspeakSynthesizer>(std::move(output)));
    // Initialisation and the choice of language finish before the loop, so neither is part of the
    // measured time.
    QCoro::waitFor(service.initialise());
    QCoro::waitFor(service.applySettings(SpeechSettings{}.copyWith({.languageCode = u"fr-fr"_qs})));
    const QString chunk = frenchChunk();
    for (auto _ : state) {
        sink->gotFirst = false;
        QElapsedTimer timer;
        timer.start();
        // A QCoro task starts running as soon as it is called. The task is kept rather than
        // awaited here, because it stands for the whole utterance and only its first buffer is
        // timed.
        QCoro::Task<bool> speaking = service.speak(chunk);
        // If the first samples were written before speak returned, their exit() has already
        // happened. Entering exec() then would wait for a second one, which the flag holds back.
        if (!sink->gotFirst)
            QCoreApplication::exec();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // The time is already recorded, so stopping costs nothing in the result. Stop comes before
        // the wait for the task, so that the rest of the chunk need not be spoken, and the next
        // iteration starts with no utterance pending.
        QCoro::waitFor(service.stop());
        QCoro::waitFor(speaking);
    }
}

// The whole road from the play button: engine readiness, the audio session, the loop, the chunk
// at the position handed to the engine, the first samples written.
void oursPlayToFirstAudioBuffer(benchmark::State& state)
{
    const QTemporaryDir home;
    PreferencesService preferences(PreferencesStore::load(home.filePath(u"preferences.json"_qs)));
    // The language is stored before the player is built on these preferences, so that it speaks
    // French like the other two benchmarks.
    preferences.writeSpeechSettings(SpeechSettings{}.copyWith({.languageCode = u"fr-fr"_qs}));
    AudioFocusService focus;
    focus.configure();
    auto output = std::make_unique<FirstBufferOutput>();
    FirstBufferOutput* sink = output.get();
    TtsService service(std::make_unique<EspeakSynthesizer>(std::move(output)));
    // The callbacks return an empty list or drop what they are given, so no storage work of theirs
    // enters the timing.
    PlayerController player(
        service, preferences, focus, [] { return QStringList{}; }, [](const QString&, const ReadingPosition&) {},
        [](const SessionRecord&) {}, Clock::system());
    DocumentContent content;
    content.document.id = u"bench"_qs;
    content.text = longDocument();
    // Opening the document and loading the voices stay outside the loop: the time covers the press
    // of play, not the loading of 2,000,000 characters.
    QCoro::waitFor(player.open(content));
    QCoro::waitFor(player.loadVoices());
    for (auto _ : state) {
        sink->gotFirst = false;
        QElapsedTimer timer;
        timer.start();
        player.requestPlay();
        if (!sink->gotFirst)
            QCoreApplication::exec();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        QCoro::waitFor(player.stop());
    }
    // The player was built on the service, so it is disposed of first, while the service still
    // works.
    player.dispose();
    QCoro::waitFor(service.dispose());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // espeak-ng alone runs first, before our worker thread exists: the library takes one thread at a time.
    benchmark::RegisterBenchmark("espeak_ng_first_audio_callback", espeakAloneFirstAudio)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ours_speak_to_first_audio_buffer", oursFirstAudioBuffer)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ours_play_to_first_audio_buffer", oursPlayToFirstAudioBuffer)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // For benchmarks with manual time, the real time that the collector keeps is the one given to
    // SetIterationTime. The names looked up below must match the registered ones exactly.
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    const double peer = collector.millis["espeak_ng_first_audio_callback"];
    // A name without a result reads as 0 from the map. The ratio is then 0.00 rather than a
    // division by zero; with 4 ms for the peer and 5 ms for ours it is 1.25.
    const auto ratio = [&](const char* ours) { return peer > 0 ? collector.millis[ours] / peer : 0.0; };
    std::printf("ratio speak to first audio of 3000 characters vs espeak-ng first audio callback: %.2f\n",
                ratio("ours_speak_to_first_audio_buffer"));
    std::printf("ratio play to first audio of a 2,000,000-character document vs espeak-ng first audio callback: "
                "%.2f\n",
                ratio("ours_play_to_first_audio_buffer"));
    return 0;
}
