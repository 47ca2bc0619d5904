// Text processing over a 1,000,000-character French text, beside `wc -w` over the same text's
// UTF-8 file: paragraphs, speech chunks with their sentence units, chapter detection, search and
// document analysis.

#include "core/utils/chapter_detector.h"
#include "core/utils/document_search.h"
#include "core/utils/speech_prosody.h"
#include "core/utils/text_analysis.h"
#include "core/utils/text_segmenter.h"

#include "peer_report.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace lirafon;

namespace {

// Counted in UTF-16 units. The UTF-8 file that wc reads has more bytes than this, as accented
// letters take two or more.
constexpr qsizetype textLength = 1'000'000;

// A deterministic French text: paragraphs of sentences with accents, dialogue and punctuation,
// separated by line feeds, with a chapter heading every 40 paragraphs or so.
QString frenchText()
{
    static const QStringList words = {
        u"le"_qs,         u"vent"_qs,        u"soufflait"_qs, u"sur"_qs,         u"la"_qs,     u"lande"_qs,
        u"été"_qs,        u"où"_qs,          u"Marie"_qs,     u"attendait"_qs,   u"près"_qs,   u"du"_qs,
        u"château"_qs,    u"cœur"_qs,        u"élève"_qs,     u"fenêtre"_qs,     u"forêt"_qs,  u"garçon"_qs,
        u"déjà"_qs,       u"aujourd'hui"_qs, u"l’orage"_qs,   u"Jean-Pierre"_qs, u"et"_qs,     u"mais"_qs,
        u"tranquille"_qs, u"lumière"_qs,     u"rivière"_qs,   u"chemin"_qs,      u"maison"_qs, u"Paris"_qs,
        u"très"_qs,       u"doucement"_qs,   u"écoutait"_qs,  u"chanson"_qs,     u"noël"_qs,   u"naïve"_qs,
    };
    // The full stop is listed twice, so it ends about two sentences in seven and each other mark
    // about one.
    static const QStringList ends = {u"."_qs, u"."_qs, u" !"_qs, u" ?"_qs, u"…"_qs, u" :"_qs, u" ;"_qs};
    quint32 seed = 12345;
    // A linear congruential generator that relies on unsigned wrap-around at 32 bits. The upper 16
    // bits are used because the low bits of such a generator repeat after short cycles. From the
    // seed 12345 the first draw is 54236, and next(6) gives 54236 % 6 = 2, so the first paragraph
    // has 2 + 2 = 4 sentences.
    const auto next = [&seed](quint32 bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };

    QString text;
    text.reserve(textLength + 1000);
    int paragraph = 0;
    int chapter = 1;
    while (text.size() < textLength) {
        // Paragraph 0 comes after "Chapitre 1" and paragraph 40 after "Chapitre 2". The heading
        // stands on a line of its own, which sets it apart from the prose.
        if (paragraph % 40 == 0)
            text += u"Chapitre "_qs + QString::number(chapter++) + u"\n"_qs;
        const quint32 sentences = 2 + next(6);
        for (quint32 s = 0; s < sentences; ++s) {
            const bool dialogue = next(5) == 0;
            QString sentence = dialogue ? u"« "_qs : QString();
            // Between 6 and 19 words, as next(14) gives 0 to 13.
            const quint32 count = 6 + next(14);
            for (quint32 w = 0; w < count; ++w) {
                QString word = words[next(words.size())];
                if (w == 0)
                    word[0] = word[0].toUpper();
                // The last word takes no separator because the end mark follows it directly; marks
                // that need a space before them in French carry their own. About one gap in eight
                // gets a comma.
                sentence += word + (w + 1 < count ? (next(8) == 0 ? u", "_qs : u" "_qs) : QString());
            }
            sentence += ends[next(ends.size())];
            if (dialogue)
                sentence += u" »"_qs;
            text += sentence + u' ';
        }
        text += u'\n';
        ++paragraph;
    }
    // The loop stops only after a whole paragraph, so the text usually runs past the target and
    // its last sentence may be cut.
    text.truncate(textLength);
    return text;
}

// Built on the first call and then shared, so each benchmark works on the same string and pays
// nothing for making it.
const QString& text()
{
    static const QString generated = frenchText();
    return generated;
}

// The folder is static so that the file outlives this call; it is removed when the program exits.
// The QFile closes as the lambda returns, so the text is fully written before wc opens it.
QString utf8File()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(u"text.txt"_qs);
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly) || file.write(text().toUtf8()) < 0)
            qFatal("cannot write the benchmark text");
        return p;
    }();
    return path;
}

void paragraphs(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TextSegmenter::paragraphs(text()));
}

void chunksWithUnits(benchmark::State& state)
{
    for (auto _ : state) {
        // Adding up the units gives one value that depends on all the chunks, so the compiler
        // cannot drop any of the work.
        qsizetype units = 0;
        for (const SpeechChunk& chunk : TextSegmenter::segment(text()))
            units += SpeechProsody::units(SpeechProsody::forEngine(chunk.text), chunk.offset).size();
        benchmark::DoNotOptimize(units);
    }
}

void chapters(benchmark::State& state)
{
    // The first argument is left empty, so the text is all the detector is given to work from.
    for (auto _ : state)
        benchmark::DoNotOptimize(ChapterDetector::detect({}, text()));
}

void search(benchmark::State& state)
{
    // A query that occurs far fewer than 200 times, so the whole text is searched.
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentSearch::find(text(), u"noel naive riviere"_qs));
}

void analysis(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TextAnalysis::analyse(text()));
}

void wcWords(benchmark::State& state)
{
    const QString path = utf8File();
    for (auto _ : state) {
        QProcess wc;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Fixes the locale, so that wc decodes the file as UTF-8 whatever the machine's own
        // settings are.
        environment.insert(u"LC_ALL"_qs, u"C.UTF-8"_qs);
        wc.setProcessEnvironment(environment);
        wc.start(u"wc"_qs, {u"-w"_qs, path});
        // A wc that cannot be started also lands here, since waitForFinished then returns false.
        // The measured time includes starting the process and reading the file.
        if (!wc.waitForFinished(60'000) || wc.exitCode() != 0)
            state.SkipWithError("wc -w failed");
        benchmark::DoNotOptimize(wc.readAllStandardOutput());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::vector<std::pair<std::string, void (*)(benchmark::State&)>> ours = {
        {"paragraphs", paragraphs}, {"chunks with units", chunksWithUnits}, {"chapters", chapters}, {"search", search},
        {"analysis", analysis},
    };
    std::vector<bench::Measured> measured;
    std::vector<bench::Comparison> comparisons;
    for (const auto& [name, function] : ours) {
        measured.push_back({name, function});
        // The name serves both as the label and as the key under which the collector keeps the
        // times, so it must be the same in both lists.
        comparisons.push_back({name, name, "wc -w"});
    }
    measured.push_back({"wc -w", wcWords});
    bench::registerRounds(measured);

    // Makes the text and its file before any run; otherwise the first benchmark to use them would
    // be charged for the work.
    text();
    utf8File();
    benchmark::Initialize(&argc, argv);
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    // The cast matches %lld, as the width of qsizetype depends on the platform.
    std::printf("\nover %lld characters, beside wc -w over the same text", static_cast<long long>(textLength));
    bench::printComparisons(collector, comparisons);
    return 0;
}
