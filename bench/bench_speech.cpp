// Time from speak to the first audio buffer of a 3000-character French chunk, beside the time
// espeak-ng alone takes to synthesise the first sentence of that chunk.

#include "data/services/audio_output.h"
#include "data/services/espeak_synthesizer.h"
#include "data/services/tts_service.h"
#include "peer_report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <espeak-ng/espeak_ng.h>

using namespace lirafon;

namespace {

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

QString firstSentence(const QString& chunk)
{
    return chunk.left(chunk.indexOf(u'.') + 1);
}

// Notes when the first samples arrive and then plays nothing.
class FirstBufferOutput final : public AudioOutput
{
public:
    bool open(int) override { return true; }
    void write(QByteArrayView) override
    {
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

int ignoreAudio(short*, int, espeak_EVENT*)
{
    return 0;
}

void espeakAloneFirstSentence(benchmark::State& state)
{
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        state.SkipWithError("espeak-ng data missing");
        return;
    }
    espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 100, nullptr);
    espeak_SetSynthCallback(ignoreAudio);
    espeak_VOICE selector{};
    selector.languages = "fr-fr";
    espeak_ng_SetVoiceByProperties(&selector);
    const QByteArray sentence = firstSentence(frenchChunk()).toUtf8();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        espeak_ng_Synthesize(sentence.constData(), std::size_t(sentence.size()) + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

void oursFirstAudioBuffer(benchmark::State& state)
{
    auto output = std::make_unique<FirstBufferOutput>();
    FirstBufferOutput* sink = output.get();
    TtsService service(std::make_unique<EspeakSynthesizer>(std::move(output)));
    QCoro::waitFor(service.initialise());
    QCoro::waitFor(service.applySettings(SpeechSettings{}.copyWith({.languageCode = u"fr-fr"_qs})));
    const QString chunk = frenchChunk();
    for (auto _ : state) {
        sink->gotFirst = false;
        QElapsedTimer timer;
        timer.start();
        QCoro::Task<bool> speaking = service.speak(chunk);
        if (!sink->gotFirst)
            QCoreApplication::exec();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        QCoro::waitFor(service.stop());
        QCoro::waitFor(speaking);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // espeak-ng alone runs first, before our worker thread exists: the library takes one thread at a time.
    benchmark::RegisterBenchmark("espeak_ng_first_sentence", espeakAloneFirstSentence)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ours_speak_to_first_audio_buffer", oursFirstAudioBuffer)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    const double ours = collector.millis["ours_speak_to_first_audio_buffer"];
    const double peer = collector.millis["espeak_ng_first_sentence"];
    std::printf("ratio speak to first audio of 3000 characters vs espeak-ng first sentence: %.2f\n",
                peer > 0 ? ours / peer : 0.0);
    return 0;
}
