/*
 * Checks the conversions between column values and C++ values: flags, times in milliseconds and
 * enumeration names.
 */
#include "core/errors/failure_kind.h"
#include "data/local/stored_values.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(StoredValues, FlagsTimesAndEnumerationNames)
{
    EXPECT_TRUE(StoredValues::fromFlag(1));
    // Exactly 1 means true; other numbers do not count as set.
    EXPECT_FALSE(StoredValues::fromFlag(2));
    EXPECT_FALSE(StoredValues::fromFlag(-1));
    EXPECT_EQ(StoredValues::toFlag(true), 1);

    // Times before 1970 are negative and must keep their sign.
    const QDateTime before = QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC);
    EXPECT_EQ(StoredValues::toMillis(before), -1500);
    EXPECT_EQ(StoredValues::fromMillis(qint64(86'400'000)).toMSecsSinceEpoch(), 86'400'000);
    EXPECT_EQ(StoredValues::fromMillis(qint64(0)).timeSpec(), Qt::LocalTime);

    // A name must match exactly, case included and without its type; otherwise the caller's
    // fallback is returned.
    EXPECT_EQ(enumFromName(u"tooLarge", FailureKind::unknown), FailureKind::tooLarge);
    EXPECT_EQ(enumFromName(u"TooLarge", FailureKind::unknown), FailureKind::unknown);
    EXPECT_EQ(enumFromName(u"FailureKind::tooLarge", FailureKind::unknown), FailureKind::unknown);
    EXPECT_EQ(enumFromName(std::optional<QString>(), FailureKind::corrupted), FailureKind::corrupted);
    EXPECT_EQ(enumName(FailureKind::ocrFailed), u"ocrFailed"_qs);
}
