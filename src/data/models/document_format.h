#pragma once

#include "core/utils/enum_names.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace lirafon {

// The import formats, in the order screens list them.
enum class DocumentFormat { plainText, markdown, json, csv, epub, spreadsheet, pdf, scan, docx, slides };

template <>
struct EnumNames<DocumentFormat>
{
    static constexpr std::u16string_view values[] = {u"plainText",   u"markdown", u"json", u"csv",  u"epub",
                                                     u"spreadsheet", u"pdf",      u"scan", u"docx", u"slides"};
    static constexpr DocumentFormat fallback = DocumentFormat::plainText;
};

namespace DocumentFormats {

// Lower-case extensions without the full stop; none for scanned pages.
QStringList extensions(DocumentFormat format);
QString label(DocumentFormat format);
QString code(DocumentFormat format);
QString description(DocumentFormat format);

// Lower-cased, first full stop removed, first format in order whose list holds it.
std::optional<DocumentFormat> fromExtension(const std::optional<QString>& extension);
// PDF when the bytes begin with "%PDF"; none otherwise.
std::optional<DocumentFormat> sniff(QByteArrayView bytes);
// Every format's extensions, sorted by code unit: the filter of the file dialog.
QStringList pickableExtensions();

} // namespace DocumentFormats

// The extension lookup shared by formats and file kinds: lower case, first full stop removed.
QString normalisedExtension(QStringView extension);

} // namespace lirafon
