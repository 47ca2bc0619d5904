// Extraction and hashing of a 300-page text PDF on the import's road, beside poppler's own
// `pdftotext` over the same file.

#include "data/services/text_extraction_service.h"
#include "support/run_task.h"

#include "pdf_peer.h"
#include "peer_report.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace lirafon;

namespace {

void extractAndHash(benchmark::State& state)
{
    const TextExtractionService service;
    for (auto _ : state)
        benchmark::DoNotOptimize(test::runTask(service.extractAndHash(bench::pdf(), DocumentFormat::pdf)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("extract and hash", extractAndHash)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("pdftotext", bench::pdftotext)->Unit(benchmark::kMillisecond)->UseRealTime();

    bench::pdfFile();
    benchmark::Initialize(&argc, argv);
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    const double ours = collector.millis["extract and hash"];
    const double peer = collector.millis["pdftotext"];
    std::printf("\n%d-page PDF of %lld bytes: ours %.2f ms, pdftotext %.2f ms\n", bench::pdfPageCount,
                static_cast<long long>(bench::pdf().size()), ours, peer);
    std::printf("ratio extract 300-page pdf: %.2f\n", peer > 0 ? ours / peer : 0.0);
    return 0;
}
