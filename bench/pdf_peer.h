/*
 * Builds one fixed PDF in memory on first use and offers it both as bytes and as a file, so that
 * our code and the peer read the same content. The file is written from the cached bytes, and the
 * peer benchmark runs an external program on its path, timing the whole process. The functions are
 * inline, so all the sources of a program that include this header share one copy of the bytes and
 * one temporary file.
 */
#pragma once

// The 300-page text PDF that PDF benchmarks read, and poppler's `pdftotext` over the same file,
// the peer they are measured against.

#include "support/pdf_fixture.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace lirafon::bench {

constexpr int pdfPageCount = 300;
constexpr int pdfLinesPerPage = 48;

// Pages of French-looking prose, a paragraph gap every eight lines.
inline const QByteArray& pdf()
{
    static const QByteArray bytes = [] {
        static const QStringList words = {
            u"le"_qs,      u"vent"_qs,      u"soufflait"_qs, u"sur"_qs,  u"la"_qs,      u"lande"_qs, u"quand"_qs,
            u"Marie"_qs,   u"attendait"_qs, u"pres"_qs,      u"du"_qs,   u"chateau"_qs, u"et"_qs,    u"la"_qs,
            u"riviere"_qs, u"coulait"_qs,   u"doucement"_qs, u"vers"_qs, u"la"_qs,      u"mer"_qs};
        test::PdfFixture fixture{{}, u"Trois cents pages"_qs, u"Banc d'essai"_qs};
        int word = 0;
        for (int page = 0; page < pdfPageCount; ++page) {
            QStringList lines;
            for (int line = 0; line < pdfLinesPerPage; ++line) {
                if (line % 8 == 7) {
                    lines.append(QString());
                    continue;
                }
                QStringList text;
                // The counter runs on across lines and pages. With 12 words a line from a list of
                // 20, the second line starts at "et", so neighbouring lines differ.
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

inline QString pdfFile()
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

inline void pdftotext(benchmark::State& state)
{
    const QString path = pdfFile();
    for (auto _ : state) {
        QProcess process;
        // The final "-" sends the text to standard output, so no output file is written.
        process.start(u"pdftotext"_qs, {u"-q"_qs, u"-enc"_qs, u"UTF-8"_qs, path, u"-"_qs});
        if (!process.waitForFinished(60'000) || process.exitCode() != 0)
            state.SkipWithError("pdftotext failed");
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}

} // namespace lirafon::bench
