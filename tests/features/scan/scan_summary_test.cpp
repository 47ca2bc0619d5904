/*
 * Checks the French summary of a scan: the singular is kept for exactly 1, so 0 gives “0 mots
 * reconnus”, and 12345 is grouped with U+202F, a narrow no-break space.
 */
#include "features/scan/scan_summary.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(ScanSummary, CountsPagesAndWordsInTheRightNumber)
{
    struct Case
    {
        qsizetype pages;
        qsizetype words;
        QString text;
    };
    const Case cases[] = {
        {2, 25, u"2 pages · 25 mots reconnus"_qs},
        {1, 0, u"1 page · 0 mots reconnus"_qs},
        {1, 1, u"1 page · 1 mot reconnu"_qs},
        {3, 12345, u"3 pages · 12\u202F345 mots reconnus"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scanSummary(c.pages, c.words), c.text) << c.text.toStdString();
}
