/*
 * Builds the fixed French subtitle of a document tile and picks the icon name for a format.
 */
#include "features/library/document_labels.h"

#include "core/utils/formatters.h"

#include <QStringList>
#include <cmath>

namespace lirafon::DocumentLabels {

QString tileSubtitle(const std::optional<QString>& author, DocumentFormat format, qint64 wordCount, double progress)
{
    QStringList parts;
    // A missing or empty author adds no part, so the line never starts with a separator.
    if (author && !author->isEmpty())
        parts.append(*author);
    parts.append(DocumentFormats::code(format));
    parts.append(Formatters::count(wordCount) + u" mots"_qs);
    // Progress is a fraction of 1: 0.374 gives "37 % lu", while 0.0005 stays below the threshold
    // and adds nothing.
    if (progress > 0.001)
        parts.append(QString::number(qint64(std::round(progress * 100))) + u" % lu"_qs);
    return parts.join(u" · "_qs);
}

QString formatIcon(DocumentFormat format)
{
    switch (format) {
    // Plain text leaves the switch for the shared fallback below. Without a default case,
    // compilers can warn when a new format is not handled.
    case DocumentFormat::plainText:
        break;
    case DocumentFormat::markdown:
        return u"tag"_qs;
    case DocumentFormat::json:
        return u"data_object"_qs;
    case DocumentFormat::csv:
        return u"table"_qs;
    case DocumentFormat::epub:
        return u"auto_stories"_qs;
    case DocumentFormat::spreadsheet:
        return u"grid_on"_qs;
    case DocumentFormat::pdf:
        return u"picture_as_pdf"_qs;
    case DocumentFormat::scan:
        return u"document_scanner"_qs;
    case DocumentFormat::docx:
        return u"article"_qs;
    case DocumentFormat::slides:
        return u"slideshow"_qs;
    }
    return u"subject"_qs;
}

} // namespace lirafon::DocumentLabels
