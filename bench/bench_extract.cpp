// Extraction beside its peers: a 300-page text PDF beside poppler's `pdftotext` over the same
// file, and a 240,000-word book as DOCX and as EPUB beside the floor of only inflating and
// parsing the same XML parts (libzip and pugixml, nothing else).

#include "data/models/document_format.h"
#include "data/services/extractors/extract_document.h"
#include "support/zip_fixture.h"

#include "pdf_peer.h"
#include "peer_report.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <pugixml.hpp>
#include <zip.h>

using namespace lirafon;

namespace {

// Generates one synthetic book, packs it in memory as a DOCX and an EPUB, and times
// extractDocument over those bytes and over a PDF. book() holds the text, docx() and epub() wrap
// it in markup, and both the measured extraction and its floor read the same archive, so a ratio
// compares work on identical input. The three are function-local statics built on first use, and
// main calls docx() and epub() before the rounds run to keep that building out of the timings.
// Results are gathered by name in a PeerReport and printed as pairs.
constexpr int bookWords = 240'000;
constexpr int wordsPerParagraph = 90;
// With 90 words a paragraph a full chapter holds 2,250 words, so 240,000 words make 107 chapters;
// the last has 1,500 words, in 16 full paragraphs and one of 60.
constexpr int paragraphsPerChapter = 25;

// The words hold no "<" or "&", which is what lets docx() and epub() paste them into markup
// unescaped. A vocabulary word with either character would break the XML.
struct Chapter
{
    QByteArray title;
    QList<QList<QByteArray>> paragraphs; // each a list of runs of about ten words
};

// A deterministic book of French words in chapters of paragraphs, as XML-ready UTF-8.
const QList<Chapter>& book()
{
    // Built once, on the first call. Every caller gets a reference to the same list, so both
    // formats carry the same words in the same order.
    static const QList<Chapter> chapters = [] {
        const QList<QByteArray> vocabulary = {"le",   "vent",      "soufflait", "sur",     "la",     "lande",
                                              "où",   "Marie",     "attendait", "près",    "du",     "château",
                                              "cœur", "élève",     "fenêtre",   "forêt",   "garçon", "déjà",
                                              "et",   "l’orage",   "lumière",   "rivière", "chemin", "maison",
                                              "très", "doucement", "écoutait",  "chanson", "naïve",  "Paris"};
        quint32 seed = 20240601;
        QList<Chapter> out;
        // The header has no increment: the innermost loop advances the count, and each level tests
        // it again so that the book stops at exactly bookWords, even in the middle of a chapter or
        // paragraph.
        for (int word = 0; word < bookWords;) {
            Chapter chapter{"Chapitre " + QByteArray::number(out.size() + 1), {}};
            for (int p = 0; p < paragraphsPerChapter && word < bookWords; ++p) {
                QList<QByteArray> runs;
                QByteArray run;
                for (int w = 0; w < wordsPerParagraph && word < bookWords; ++w, ++word) {
                    // A linear congruential step whose unsigned arithmetic wraps at 32 bits by
                    // definition. The fixed seed gives the same book in each run, and the index
                    // comes from the upper 16 bits because the low bits of such a generator repeat
                    // with short periods.
                    seed = seed * 1103515245u + 12345u;
                    run += vocabulary[(seed >> 16) % vocabulary.size()] + (w % 10 == 9 ? "," : "") + ' ';
                    // Words 9, 19, 29 and so on close a run, after taking a comma and a space. A
                    // full paragraph thus gives nine runs, each ending in a space that separates
                    // it from the next.
                    if (w % 10 == 9) {
                        runs.append(run);
                        run.clear();
                    }
                }
                // Keeps the words after the last full group of ten. With the present constants
                // none are left over, since 90 and the final 60 both divide by ten; other values
                // would need this.
                if (!run.isEmpty())
                    runs.append(run);
                chapter.paragraphs.append(runs);
            }
            out.append(chapter);
        }
        return out;
    }();
    return chapters;
}

const QByteArray& docx()
{
    static const QByteArray bytes = [] {
        QByteArray body;
        for (const Chapter& chapter : book()) {
            body +=
                R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>)" + chapter.title + "</w:t></w:r></w:p>";
            for (const QList<QByteArray>& runs : chapter.paragraphs) {
                body += R"(<w:p><w:pPr><w:spacing w:after="120"/></w:pPr>)";
                // Runs 1, 4 and 7 of each nine are italic, the same ones that epub() puts in em
                // elements. The text needs xml:space="preserve" because each run ends in a space
                // that would otherwise not count as content.
                for (qsizetype i = 0; i < runs.size(); ++i)
                    body += "<w:r><w:rPr>" + QByteArray(i % 3 == 1 ? "<w:i/>" : "") +
                            R"(<w:lang w:val="fr-FR"/></w:rPr>)"
                            R"(<w:t xml:space="preserve">)" +
                            runs[i] + "</w:t></w:r>";
                body += "</w:p>";
            }
        }
        const QByteArray document =
            R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
            R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
            "<w:body>" +
            body + "</w:body></w:document>";
        // The archive has just these two parts, so the Heading1 style named above has no styles
        // part to define it.
        return test::makeZip({{u"[Content_Types].xml"_qs, "<Types/>"}, {u"word/document.xml"_qs, document}});
    }();
    return bytes;
}

QString chapterEntry(qsizetype index)
{
    // Index 0 gives "OEBPS/Text/ch1.xhtml". The manifest writes the same file as "Text/ch1.xhtml",
    // relative to the folder of content.opf, so the two spellings must change together.
    return u"OEBPS/Text/ch"_qs + QString::number(index + 1) + u".xhtml"_qs;
}

const QByteArray& epub()
{
    static const QByteArray bytes = [] {
        // The mimetype entry stays first, as the EPUB container format requires.
        QList<test::ZipEntry> entries{
            {u"mimetype"_qs, "application/epub+zip", true},
            {u"META-INF/container.xml"_qs,
             R"(<?xml version="1.0"?><container xmlns="urn:oasis:names:tc:opendocument:xmlns:container">)"
             R"(<rootfiles><rootfile full-path="OEBPS/content.opf"/></rootfiles></container>)"}};
        QByteArray manifest;
        QByteArray spine;
        // One pass writes each chapter's entry and adds its manifest item and spine reference
        // under the same id, so the reading order is that of book().
        for (qsizetype i = 0; i < book().size(); ++i) {
            const QByteArray id = "ch" + QByteArray::number(i + 1);
            manifest +=
                R"(<item id=")" + id + R"(" href="Text/)" + id + R"(.xhtml" media-type="application/xhtml+xml"/>)";
            spine += R"(<itemref idref=")" + id + R"("/>)";
            QByteArray body = "<h1>" + book()[i].title + "</h1>";
            for (const QList<QByteArray>& runs : book()[i].paragraphs) {
                body += "<p>";
                for (qsizetype r = 0; r < runs.size(); ++r)
                    body += r % 3 == 1 ? "<em>" + runs[r] + "</em>" : runs[r];
                body += "</p>";
            }
            entries.append(
                {chapterEntry(i), R"(<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml">)"
                                  "<head><title>" +
                                      book()[i].title + "</title></head><body>" + body + "</body></html>"});
        }
        // Added last because the manifest and spine are complete only after the loop over the
        // chapters.
        entries.append({u"OEBPS/content.opf"_qs,
                        R"(<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0">)"
                        R"(<metadata xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>Banc d'essai</dc:title>)"
                        "<dc:creator>Lirafon</dc:creator></metadata><manifest>" +
                            manifest + "</manifest><spine>" + spine + "</spine></package>"});
        return test::makeZip(entries);
    }();
    return bytes;
}

// The floor: open the archive, inflate the parts and parse each, as any reader of them must.
void inflateAndParse(benchmark::State& state, const QByteArray& archive, const QStringList& parts)
{
    for (auto _ : state) {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 tells libzip not to free the buffer: it reads the caller's bytes in place, so the
        // archive must outlive the zip handle.
        zip_source_t* source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
        zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        for (const QString& part : parts) {
            zip_stat_t stat;
            zip_stat(zip, part.toUtf8().constData(), 0, &stat);
            // Left uninitialised because the read fills it; clearing it first would add work to
            // the floor being measured.
            QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
            zip_file_t* file = zip_fopen(zip, part.toUtf8().constData(), 0);
            zip_fread(file, bytes.data(), zip_uint64_t(bytes.size()));
            zip_fclose(file);
            // pugixml parses inside the buffer and its nodes point into it, so the bytes must
            // outlive the document. Declaring the document second destroys it first. The flag
            // parse_ws_pcdata keeps text nodes made only of white space.
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer_inplace(
                bytes.data(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8));
        }
        // Closes the archive without writing anything and releases the source that the open
        // archive took over.
        zip_discard(zip);
        zip_error_fini(&error);
    }
}

void extract(benchmark::State& state, const QByteArray& bytes, DocumentFormat format)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(extractDocument(ExtractionInput{bytes, int(format)}));
}

QStringList epubParts()
{
    // These names are looked up in the archive as they stand, so they must match the entries
    // epub() writes. Building them with chapterEntry() keeps the chapters in step.
    QStringList parts{u"META-INF/container.xml"_qs, u"OEBPS/content.opf"_qs};
    for (qsizetype i = 0; i < book().size(); ++i)
        parts.append(chapterEntry(i));
    return parts;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::pdfFile();
    // Fills the statics now; a first call from inside a benchmark would charge the making of the
    // book and the compression to its first iteration.
    docx();
    epub();

    // These names are the keys by which the comparisons at the end find their times, so a renamed
    // round must be renamed there too.
    bench::registerRounds({
        {"pdf ours", [](benchmark::State& state) { extract(state, bench::pdf(), DocumentFormat::pdf); }},
        {"pdf pdftotext", bench::pdftotext},
        {"docx ours", [](benchmark::State& state) { extract(state, docx(), DocumentFormat::docx); }},
        {"docx inflate and parse",
         [](benchmark::State& state) { inflateAndParse(state, docx(), {u"word/document.xml"_qs}); }},
        {"epub ours", [](benchmark::State& state) { extract(state, epub(), DocumentFormat::epub); }},
        {"epub inflate and parse", [](benchmark::State& state) { inflateAndParse(state, epub(), epubParts()); }},
    });

    benchmark::Initialize(&argc, argv);
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\n%d-page PDF of %lld bytes; %d-word DOCX of %lld bytes and EPUB of %lld bytes\n", bench::pdfPageCount,
                static_cast<long long>(bench::pdf().size()), bookWords, static_cast<long long>(docx().size()),
                static_cast<long long>(epub().size()));
    // Each row gives a label, then the name of the measured round, then that of its peer.
    bench::printComparisons(collector,
                            {
                                {"pdf 300 pages (ours / pdftotext)", "pdf ours", "pdf pdftotext"},
                                {"docx 240000 words (ours / inflate and parse)", "docx ours", "docx inflate and parse"},
                                {"epub 240000 words (ours / inflate and parse)", "epub ours", "epub inflate and parse"},
                            });
    return 0;
}
