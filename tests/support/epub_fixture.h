/*
 * Puts a book together as plain string concatenation: xhtml() makes a page, package() lists the
 * pages, and epubBytes() zips that package with the page files. Nothing is escaped, so ids, hrefs,
 * titles and bodies must already be valid XML. Package hrefs are relative to OEBPS/, so an item
 * with href "a.xhtml" needs a zip entry named "OEBPS/a.xhtml".
 */
#pragma once

#include "support/zip_fixture.h"

#include <QByteArray>
#include <QList>

// Builds EPUB books in memory for extraction fixtures: the container pointing at
// OEBPS/content.opf, a package of XHTML items with their spine, and the files. Header-only so
// that the benchmarks can use it too.
namespace lirafon::test {

inline const QByteArray epubContainer =
    R"(<?xml version="1.0"?><container version="1.0" )"
    R"(xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles>)"
    R"(<rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>)"
    R"(</rootfiles></container>)";

struct EpubItem
{
    QByteArray id;
    QByteArray href;
    // False leaves the item in the manifest but out of the reading order.
    bool inSpine = true;
};

// The metadata and extraSpine go in as raw XML, and extraSpine comes before the itemrefs of the
// items.
inline QByteArray package(const QList<EpubItem>& items, const QByteArray& metadata, const QByteArray& extraSpine = {})
{
    QByteArray manifest;
    QByteArray spine;
    for (const EpubItem& item : items) {
        manifest += R"(<item id=")" + item.id + R"(" href=")" + item.href + R"(" media-type="application/xhtml+xml"/>)";
        if (item.inSpine)
            spine += R"(<itemref idref=")" + item.id + R"("/>)";
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0">)"
           R"(<metadata xmlns:dc="http://purl.org/dc/elements/1.1/">)" +
           metadata + "</metadata><manifest>" + manifest + "</manifest><spine>" + extraSpine + spine +
           "</spine></package>";
}

inline QByteArray xhtml(const QByteArray& body, const QByteArray& title = {})
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml"><head><title>)" + title +
           "</title><style>p { color: red; }</style></head><body>" + body + "</body></html>";
}

inline QByteArray epubBytes(const QByteArray& opf, const QList<ZipEntry>& files)
{
    // EPUB wants the mimetype entry first in the archive, so the caller's files follow these
    // three.
    QList<ZipEntry> entries{{u"mimetype"_qs, "application/epub+zip", true},
                            {u"META-INF/container.xml"_qs, epubContainer},
                            {u"OEBPS/content.opf"_qs, opf}};
    return makeZip(entries + files);
}

} // namespace lirafon::test
