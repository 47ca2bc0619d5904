// Extraction and hashing of a 300-page text PDF on the import's road, beside poppler's own
// `pdftotext` over the same file.

#include "data/services/text_extraction_service.h"
#include "support/pdf_fixture.h"
#include "support/run_task.h"

#include "peer_report.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace lirafon;

namespace {

constexpr int pageCount = 300;
constexpr int linesPerPage = 48;

// Pages of French-looking prose, a paragraph gap every eight lines.
const QByteArray& pdf()
{
    static const QByteArray bytes = [] {
        static const QStringList words = {u"le"_qs,     u"vent"_qs,  u"soufflait"_qs, u"sur"_qs,    u"la"_qs,
                                          u"lande"_qs,  u"quand"_qs, u"Marie"_qs,     u"attendait"_qs, u"pres"_qs,
                                          u"du"_qs,     u"chateau"_qs, u"et"_qs,      u"la"_qs,     u"riviere"_qs,
                                          u"coulait"_qs, u"doucement"_qs, u"vers"_qs, u"la"_qs,     u"mer"_qs};
        test::PdfFixture fixture{{}, u"Trois cents pages"_qs, u"Banc d'essai"_qs};
        int word = 0;
        for (int page = 0; page < pageCount; ++page) {
            QStringList lines;
            for (int line = 0; line < linesPerPage; ++line) {
                if (line % 8 == 7) {
                    lines.append(QString());
                    continue;
                }
                QStringList text;
                for (int w = 0; w < 12; ++w)
                    text.append(words[word++ % words.size()]);
                lines.append(text.join(u' ') + u'.');
            }
            fixture.pages.append(lines);
        }
        return test::makePdf(fixture);
    }();
    return bytes;
}

QString pdfFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(u"book.pdf"_qs);
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf()) < 0)
            qFatal("cannot write the benchmark PDF");
        return p;
    }();
    return path;
}

void extractAndHash(benchmark::State& state)
{
    const TextExtractionService service;
    for (auto _ : state)
        benchmark::DoNotOptimize(test::runTask(service.extractAndHash(pdf(), DocumentFormat::pdf)));
}

void pdftotext(benchmark::State& state)
{
    const QString path = pdfFile();
    for (auto _ : state) {
        QProcess process;
        process.start(u"pdftotext"_qs, {u"-q"_qs, u"-enc"_qs, u"UTF-8"_qs, path, u"-"_qs});
        if (!process.waitForFinished(60'000) || process.exitCode() != 0)
            state.SkipWithError("pdftotext failed");
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("extract and hash", extractAndHash)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("pdftotext", pdftotext)->Unit(benchmark::kMillisecond)->UseRealTime();

    pdfFile();
    benchmark::Initialize(&argc, argv);
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    const double ours = collector.millis["extract and hash"];
    const double peer = collector.millis["pdftotext"];
    std::printf("\n%d-page PDF of %lld bytes: ours %.2f ms, pdftotext %.2f ms\n", pageCount,
                static_cast<long long>(pdf().size()), ours, peer);
    std::printf("ratio extract 300-page pdf: %.2f\n", peer > 0 ? ours / peer : 0.0);
    return 0;
}
