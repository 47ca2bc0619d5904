#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lirafon {

// An Excel workbook: one chapter per sheet with rows, described like a delimited table. Raises
// ExtractionException when a row reaches past column XFD or the workbook past
// ExtractionLimits::maxWorkbookCells cells, counting the empty ones before referenced columns.
ExtractionResult extractSpreadsheet(const QByteArray& bytes);

// The 0-based column of a cell reference ("B7" gives 1, "AB12" 27): its leading capital letters
// in base 26. None without a reference or a leading capital. Columns far past the format's
// last one read as maxSheetColumns + 1 rather than overflowing.
std::optional<qint64> columnIndex(const std::optional<QString>& reference);

} // namespace lirafon
