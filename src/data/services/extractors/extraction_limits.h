#pragma once

#include <QtGlobal>

namespace lirafon::ExtractionLimits {

// Bytes inflated from one archive entry, and from all the entries one extraction reads. Counted
// while inflating: the sizes an archive declares are not trusted.
inline constexpr qint64 maxEntryBytes = 64LL * 1024 * 1024;
inline constexpr qint64 maxArchiveBytes = 256LL * 1024 * 1024;

// Element or value nesting beyond this is refused: no real document comes near it, and it bounds
// the work and the stacks of the walks.
inline constexpr int maxNestingDepth = 1024;

// Text held while extracting, in bytes (UTF-16 for the result, UTF-8 for paragraph buffers).
// Formats that repeat text (nested paragraphs, column names per cell) cannot blow past it.
inline constexpr qint64 maxTextBytes = 256LL * 1024 * 1024;

// Worksheet cells: the columns of one row (the format's own limit, column XFD) and all cells of
// a workbook, the empty ones that fill gaps before a referenced column included.
inline constexpr qint64 maxSheetColumns = 16384;
inline constexpr qint64 maxWorkbookCells = 16LL * 1024 * 1024;

} // namespace lirafon::ExtractionLimits
