// One libFuzzer target per extraction entry point, chosen by LIRAFON_FUZZ_TARGET. An input is a
// finding when the extraction breaks one of the rules of support/extraction_invariants.h, or
// when the sanitizers, the time limit or the memory limit stop it.

#include "data/engines/office/zip_archive.h"
#include "data/services/extractors/extraction_exception.h"
#include "support/extraction_invariants.h"
#include "support/zip_fixture.h"

#include <QSet>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace lirafon;
using namespace lirafon::test;

namespace {

const FuzzTarget& target()
{
    static const FuzzTarget chosen = [] {
        const std::optional<FuzzTarget> named = fuzzTargetNamed(LIRAFON_FUZZ_TARGET);
        if (!named) {
            std::fprintf(stderr, "unknown fuzz target %s\n", LIRAFON_FUZZ_TARGET);
            std::abort();
        }
        return *named;
    }();
    return chosen;
}

bool isArchive(const FuzzTarget& fuzzed)
{
    return fuzzed.format == DocumentFormat::docx || fuzzed.format == DocumentFormat::spreadsheet ||
           fuzzed.format == DocumentFormat::slides || fuzzed.format == DocumentFormat::epub;
}

// The entries of an archive, or none when the bytes are no archive this reader takes.
std::optional<QList<ZipEntry>> unpacked(const QByteArray& bytes)
{
    try {
        ZipArchive archive = openZip(bytes, u"fuzz"_qs);
        QList<ZipEntry> entries;
        QSet<QString> names;
        // An archive may name an entry twice; the rebuilt one cannot.
        for (const QString& name : archive.entryNames()) {
            if (!names.contains(name)) {
                names.insert(name);
                entries.append(ZipEntry{name, archive.read(name).value_or(QByteArray()), true});
            }
        }
        return entries;
    } catch (const ExtractionException&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Mutating an archive's compressed bytes breaks its checksums at once, so most mutants would
// never reach the XML readers. Half of the time, one entry's content is mutated instead and the
// archive rebuilt around it; the other half mutates the archive's own bytes.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    if (!isArchive(target()) || seed % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::optional<QList<ZipEntry>> entries = unpacked(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!entries || entries->isEmpty())
        return LLVMFuzzerMutate(data, size, maxSize);
    QByteArray& content = (*entries)[qsizetype((seed / 2) % unsigned(entries->size()))].bytes;
    const size_t used = size_t(content.size());
    content.resize(qsizetype(std::min(maxSize, used * 2 + 64)));
    content.resize(qsizetype(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(content.data()),
                                              std::min(used, size_t(content.size())), size_t(content.size()))));
    try {
        const QByteArray rebuilt = makeZip(*entries);
        if (size_t(rebuilt.size()) <= maxSize) {
            std::memcpy(data, rebuilt.constData(), size_t(rebuilt.size()));
            return size_t(rebuilt.size());
        }
    } catch (const std::runtime_error&) {
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> fault = extractionFault(target(), bytes)) {
        std::fprintf(stderr, "fuzz target %s: %s\n", LIRAFON_FUZZ_TARGET, qPrintable(*fault));
        std::abort();
    }
    return 0;
}
