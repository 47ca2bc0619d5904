/*
 * Holds the facts about each document format in one table and answers look-ups by format,
 * extension or leading bytes. The texts shown to the user are in French and come straight from the
 * table. The functions that loop over formats cast the numbers from 0 to the enumeration's count,
 * so its values must run without gaps.
 */
#include "data/models/document_format.h"

#include <algorithm>

namespace lirafon {

namespace {

struct FormatInfo
{
    QStringList extensions;
    const char16_t* label;
    const char16_t* code;
    const char16_t* description;
};

const FormatInfo& infoOf(DocumentFormat format)
{
    // Rows are found by the enumeration's number, so they must stand in its order. The assertion
    // below catches a missing row but not two swapped ones.
    static const FormatInfo table[] = {
        {{u"txt"_qs, u"text"_qs, u"log"_qs}, u"Texte", u"TXT", u"Fichier texte brut"},
        {{u"md"_qs, u"markdown"_qs}, u"Markdown", u"MD", u"La syntaxe Markdown est retirée avant la lecture"},
        {{u"json"_qs}, u"JSON", u"JSON", u"Les données sont aplaties en phrases lisibles"},
        {{u"csv"_qs, u"tsv"_qs}, u"Tableur", u"CSV", u"Chaque ligne est lue avec ses en-têtes de colonnes"},
        {{u"epub"_qs}, u"EPUB", u"EPUB", u"Livre numérique, avec ses chapitres"},
        {{u"xlsx"_qs}, u"Excel", u"XLSX", u"Chaque feuille lue ligne par ligne"},
        {{u"pdf"_qs}, u"PDF", u"PDF", u"Seuls les PDF contenant du texte sont lisibles"},
        {{}, u"Page scannée", u"SCAN", u"Texte reconnu sur des photos de pages"},
        {{u"docx"_qs}, u"Word", u"DOCX", u"Paragraphes et tableaux, sans images ni notes de bas de page"},
        {{u"pptx"_qs}, u"PowerPoint", u"PPTX", u"Une diapositive par chapitre, commentaires compris"},
    };
    static_assert(std::size(table) == enumCount<DocumentFormat>());
    return table[static_cast<std::size_t>(format)];
}

} // namespace

QString normalisedExtension(QStringView extension)
{
    QString normalised = extension.toString().toLower();
    // Only the first dot is removed, wherever it stands: ".PDF" gives "pdf" and "tar.gz" gives
    // "targz".
    const qsizetype dot = normalised.indexOf(u'.');
    if (dot >= 0)
        normalised.remove(dot, 1);
    return normalised;
}

namespace DocumentFormats {

QStringList extensions(DocumentFormat format)
{
    return infoOf(format).extensions;
}

QString label(DocumentFormat format)
{
    return QString::fromUtf16(infoOf(format).label);
}

QString code(DocumentFormat format)
{
    return QString::fromUtf16(infoOf(format).code);
}

QString description(DocumentFormat format)
{
    return QString::fromUtf16(infoOf(format).description);
}

// The scanned-page row has no extensions, so that format is never returned here.
std::optional<DocumentFormat> fromExtension(const std::optional<QString>& extension)
{
    if (!extension || extension->isEmpty())
        return std::nullopt;
    const QString wanted = normalisedExtension(*extension);
    for (std::size_t i = 0; i < enumCount<DocumentFormat>(); ++i) {
        const auto format = static_cast<DocumentFormat>(i);
        if (infoOf(format).extensions.contains(wanted))
            return format;
    }
    return std::nullopt;
}

std::optional<DocumentFormat> sniff(QByteArrayView bytes)
{
    // The size is checked first because first(4) requires at least four bytes.
    if (bytes.size() >= 4 && bytes.first(4) == QByteArrayView("%PDF"))
        return DocumentFormat::pdf;
    return std::nullopt;
}

QStringList pickableExtensions()
{
    QStringList all;
    for (std::size_t i = 0; i < enumCount<DocumentFormat>(); ++i)
        all += infoOf(static_cast<DocumentFormat>(i)).extensions;
    // Sorting makes the list independent of the table's order.
    std::sort(all.begin(), all.end());
    return all;
}

} // namespace DocumentFormats

} // namespace lirafon
