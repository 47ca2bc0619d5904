/*
 * Joins two formatted counts and their French nouns into one line; the page noun turns plural from
 * two on.
 */
#include "features/scan/scan_summary.h"

#include "core/utils/formatters.h"

namespace lirafon {

QString scanSummary(qsizetype pageCount, qsizetype wordCount)
{
    return Formatters::count(pageCount) + (pageCount >= 2 ? u" pages"_qs : u" page"_qs) + u" · "_qs +
           Formatters::count(wordCount) + (wordCount == 1 ? u" mot reconnu"_qs : u" mots reconnus"_qs);
}

} // namespace lirafon
