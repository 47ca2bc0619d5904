// The import's road beside its peers: extraction and hashing of a 300-page text PDF beside
// poppler's own `pdftotext` over the same file, and the resident memory that importing a text
// file of the largest size taken (41,943,040 bytes) adds at its peak, beside the file's size.

#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "data/services/import_gate.h"
#include "data/services/text_extraction_service.h"
#include "support/fake_file_dialogs.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include "pdf_peer.h"
#include "peer_report.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace lirafon;

namespace {

constexpr int memoryRounds = 5;

void extractAndHash(benchmark::State& state)
{
    const TextExtractionService service;
    for (auto _ : state)
        benchmark::DoNotOptimize(test::runTask(service.extractAndHash(bench::pdf(), DocumentFormat::pdf)));
}

// Paragraphs of French prose in lines of about 70 bytes, a blank line between paragraphs, the
// whole exactly ImportGate::maxBytes long.
QByteArray largeText()
{
    const QList<QByteArray> words = {"le",    "vent",   "soufflait", "sur",   "la",      "lande",    "où",
                                     "Marie", "près",   "du",        "cœur",  "château", "élève",    "forêt",
                                     "et",    "mais",   "l’orage",   "très",  "rivière", "chanson",  "naïve",
                                     "Paris", "chemin", "lumière",   "déjà",  "garçon",  "fenêtre",  "écoutait",
                                     "noël",  "maison", "quand",     "alors", "enfin",   "doucement"};
    quint32 seed = 7;
    QByteArray text;
    text.reserve(ImportGate::maxBytes);
    qsizetype line = 0;
    int lines = 0;
    while (text.size() < ImportGate::maxBytes - 64) {
        seed = seed * 1103515245u + 12345u;
        const QByteArray& word = words[(seed >> 16) % words.size()];
        text += word;
        line += word.size();
        if (line < 70) {
            text += (seed >> 8) % 9 == 0 ? ". " : " ";
            ++line;
            continue;
        }
        text += ".\n";
        line = 0;
        if (++lines % 6 == 0)
            text += '\n';
    }
    text.append(ImportGate::maxBytes - text.size(), '.');
    return text;
}

// The process's resident memory ("VmRSS") or its peak since the last reset ("VmHWM"), in bytes.
qint64 residentBytes(const char* field)
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// Makes the peak equal to the resident memory of now.
bool resetPeak()
{
    QFile refs(u"/proc/self/clear_refs"_qs);
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Imports the large file through the file picker, as the library screen does, and gives how far
// resident memory rose above its level before; the document is deleted afterwards.
qint64 importPeakGrowth(LibraryRepository& library)
{
    const qint64 before = residentBytes("VmRSS:");
    if (before < 0 || !resetPeak())
        qFatal("cannot read the resident memory");
    const ImportOutcome outcome = test::runTask(library.importDocument({}));
    const qint64 peak = residentBytes("VmHWM:");
    if (!std::holds_alternative<ImportedDocument>(outcome))
        qFatal("the large text was not imported");
    test::runTask(library.deleteDocument(std::get<ImportedDocument>(outcome).document.id));
    return peak - before;
}

double medianImportGrowth()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + u"/data"_qs).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + u"/cache"_qs).toUtf8());
    const QString path = home.filePath(u"grand texte.txt"_qs);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(largeText()) != ImportGate::maxBytes)
            qFatal("cannot write the large text");
    }
    const FileStore store = FileStore::create();
    const std::unique_ptr<AppDatabase> database = AppDatabase::open(store.databasePath());
    test::FakeFileDialogs dialogs;
    dialogs.answer = path;
    test::VirtualClock clock;
    LibraryRepository library(*database, store, FilePickerService(dialogs), clock);

    std::vector<double> growth;
    for (int round = 0; round < memoryRounds; ++round)
        growth.push_back(double(importPeakGrowth(library)));
    return bench::PeerReport::median(growth);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::registerRounds({{"extract and hash", extractAndHash}, {"pdftotext", bench::pdftotext}});

    bench::pdfFile();
    benchmark::Initialize(&argc, argv);
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    const double growth = medianImportGrowth();
    std::printf("\n%d-page PDF of %lld bytes\n", bench::pdfPageCount, static_cast<long long>(bench::pdf().size()));
    std::printf("import of a %lld-byte text file: peak resident memory %.1f MiB above the start (median of %d)\n",
                static_cast<long long>(ImportGate::maxBytes), growth / 1048576.0, memoryRounds);
    bench::printComparisons(collector, {{"extract 300-page pdf", "extract and hash", "pdftotext"}},
                            {{"peak RSS growth / file size", growth / double(ImportGate::maxBytes)}});
    return 0;
}
