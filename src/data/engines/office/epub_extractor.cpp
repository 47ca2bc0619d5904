/*
 * Turns an EPUB archive into a document by following its chain of references: the container names
 * the package, the package's manifest maps ids to files, and its reading order lists ids.
 * readBook() resolves these to archive entries, checks each against the encrypted ones, reads it
 * as XHTML and writes a chapter when it has paragraphs. extractEpub() wraps the whole run so that
 * malformed XML leaves as an ExtractionException.
 */
#include "data/engines/office/epub_extractor.h"

#include "data/engines/office/xhtml_section.h"
#include "data/engines/office/xml_part.h"
#include "data/engines/office/zip_archive.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUrl>

namespace lirafon {

namespace {

// The expansion factor up to which declared sizes are believed. It limits the room reserved in
// advance, not what is read.
constexpr qint64 maxCompression = 16;

// For entries the book cannot do without: a missing one raises an exception. Optional entries go
// through archive.read() directly.
QByteArray readEntry(ZipArchive& archive, const QString& path)
{
    std::optional<QByteArray> bytes = archive.read(path);
    if (!bytes)
        throw ExtractionException(u"Fichier manquant dans l’EPUB : "_qs + path);
    return std::move(*bytes);
}

QString findPackagePath(ZipArchive& archive)
{
    const XmlPart container(readEntry(archive, u"META-INF/container.xml"_qs));
    std::optional<QString> path;
    // Returning false keeps the walk out of a node's children, but siblings may still come, hence
    // the test of path before each match. A rootfile without a full-path leaves the search going.
    Xml::walk(container.document(), [&](pugi::xml_node node) {
        if (!path && Xml::isElement(node, "rootfile"))
            path = Xml::attribute(node, "full-path");
        return !path;
    });
    if (!path)
        throw ExtractionException(u"EPUB sans fichier de description"_qs);
    return *path;
}

// URL path segments with "." removed and ".." taking the folder before it.
QString normalisePath(const QString& path)
{
    QStringList segments;
    for (const QString& segment : path.split(u'/')) {
        // Empty segments go too, except a first one, which stands for a leading slash and keeps
        // "/a" as it is.
        if (segment == u"." || (segment.isEmpty() && !segments.isEmpty()))
            continue;
        // "OEBPS/text/../a.xhtml" becomes "OEBPS/a.xhtml". A ".." with no folder before it is
        // kept, so "../a" stays "../a".
        if (segment == u".." && !segments.isEmpty() && segments.last() != u".." && !segments.last().isEmpty())
            segments.removeLast();
        else
            segments.append(segment);
    }
    return segments.join(u'/');
}

std::optional<QString> resolveEntry(const ZipArchive& archive, const QString& base, const QString& href)
{
    // Without a "#" the index is -1, for which left() returns the whole string.
    const QString path = href.left(href.indexOf(u'#'));
    const QString joined = normalisePath(path.startsWith(u'/') ? path : base + u'/' + path);
    // The first spelling the archive has wins: the joined path as written, then percent-decoded,
    // so that "my%20page.xhtml" finds "my page.xhtml", then the path alone, for an href already
    // given from the archive's root.
    for (const QString& candidate : {joined, QUrl::fromPercentEncoding(joined.toUtf8()), path}) {
        if (archive.contains(candidate))
            return candidate;
    }
    return std::nullopt;
}

// The entries whose bytes META-INF/encryption.xml says are encrypted (paths from the root).
QSet<QString> encryptedEntries(ZipArchive& archive)
{
    QSet<QString> entries;
    std::optional<QByteArray> bytes = archive.read(u"META-INF/encryption.xml"_qs);
    if (!bytes)
        return entries;
    const XmlPart encryption(std::move(*bytes));
    Xml::walk(encryption.document(), [&](pugi::xml_node node) {
        if (node.type() == pugi::node_element && Xml::nameIs(Xml::localName(node.name()), "CipherReference")) {
            if (const std::optional<QString> uri = Xml::attribute(node, "URI")) {
                const QString path = normalisePath(uri->startsWith(u'/') ? uri->sliced(1) : *uri);
                // Both spellings are stored because the set is compared with entry names, and
                // resolveEntry() may have found an entry under either.
                entries.insert(path);
                entries.insert(QUrl::fromPercentEncoding(path.toUtf8()));
            }
        }
        return true;
    });
    return entries;
}

// The first element of that local name whose collapsed text is not empty.
std::optional<QString> metadata(const XmlPart& package, std::string_view name)
{
    std::optional<QString> value;
    Xml::walk(package.document(), [&](pugi::xml_node node) {
        if (value || node.type() != pugi::node_element)
            return false;
        if (Xml::nameIs(Xml::localName(node.name()), name)) {
            QString text = DocumentBuilder::collapseSpaces(Xml::textOf(node));
            if (!text.isEmpty())
                value = std::move(text);
        }
        return true;
    });
    return value;
}

ExtractionResult readBook(ZipArchive& archive)
{
    const QString packagePath = findPackagePath(archive);
    const XmlPart package(readEntry(archive, packagePath));
    const qsizetype slash = packagePath.lastIndexOf(u'/');
    // A package at "OEBPS/content.opf" gives "OEBPS"; one at the root gives ".", which
    // normalisePath() removes again.
    const QString base = slash < 0 ? u"."_qs : packagePath.left(slash);

    QHash<QString, QString> manifest;
    QStringList readingOrder;
    Xml::walk(package.document(), [&](pugi::xml_node node) {
        if (Xml::isElement(node, "item")) {
            const std::optional<QString> id = Xml::attribute(node, "id");
            const std::optional<QString> href = Xml::attribute(node, "href");
            if (id && href)
                manifest.insert(*id, *href);
        }
        return true;
    });
    // A second walk, so that the manifest is complete before ids are looked up, wherever its items
    // stand. An id the manifest lacks is passed over.
    Xml::walk(package.document(), [&](pugi::xml_node node) {
        if (Xml::isElement(node, "itemref")) {
            const std::optional<QString> id = Xml::attribute(node, "idref");
            if (id && manifest.contains(*id))
                readingOrder.append(manifest.value(*id));
        }
        return true;
    });
    if (readingOrder.isEmpty())
        throw ExtractionException(u"EPUB sans ordre de lecture"_qs);

    const QSet<QString> encrypted = encryptedEntries(archive);
    QStringList entries;
    qint64 declared = 0;
    for (const QString& href : std::as_const(readingOrder)) {
        // An href that matches no entry is left out and does not fail the book.
        if (const std::optional<QString> entry = resolveEntry(archive, base, href)) {
            entries.append(*entry);
            declared += archive.declaredSize(*entry);
        }
    }
    DocumentBuilder builder;
    // The text takes fewer units than its markup has bytes. Declared sizes are only believed
    // as far as markup can be compressed.
    builder.reserve(
        qsizetype(std::min({declared, maxCompression * archive.size(), ExtractionLimits::maxTextBytes / 2})));
    // Counts only sections with text, so the fallback titles have no gaps: an untitled section
    // after a cover without paragraphs is "Chapitre 1".
    int chapters = 0;
    for (const QString& entry : std::as_const(entries)) {
        // Checked before the read, so that encrypted bytes never reach the XHTML reader.
        if (encrypted.contains(entry))
            throw ExtractionException(u"Contenu chiffré dans l’EPUB : "_qs + entry);
        // The reader gets a function to fetch the bytes with, not the bytes themselves; an entry
        // that gives none counts as empty and makes no chapter if no paragraph comes of it.
        const XhtmlSection section = readXhtml([&] { return archive.read(entry).value_or(QByteArray()); });
        if (section.paragraphCount() == 0)
            continue;
        ++chapters;
        builder.startChapter(section.title.value_or(u"Chapitre "_qs + QString::number(chapters)));
        for (qsizetype i = 0; i < section.paragraphCount(); ++i)
            builder.writeUtf8Paragraph(section.paragraph(i));
    }
    return builder.build(metadata(package, "title"), metadata(package, "creator"));
}

} // namespace

ExtractionResult extractEpub(const QByteArray& bytes)
{
    ZipArchive archive = openZip(bytes, u"EPUB"_qs);
    try {
        return readBook(archive);
    } catch (const XmlError& error) {
        throw ExtractionException(u"XML EPUB invalide : "_qs + error.message());
    }
}

} // namespace lirafon
