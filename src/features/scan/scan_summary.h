#pragma once

#include <QString>

namespace lirafon {

// The line above the scanned pages, e.g. "2 pages · 25 mots reconnus"; exactly one page or one
// word reads in the singular.
QString scanSummary(qsizetype pageCount, qsizetype wordCount);

} // namespace lirafon
