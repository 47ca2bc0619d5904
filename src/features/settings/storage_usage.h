#pragma once

#include "core/utils/enum_names.h"
#include "data/local/storage_report.h"

#include <QList>
#include <QString>
#include <array>

namespace lirafon {

// The five lines of the storage page, in the order shown.
enum class StorageCategory { documents, scans, recordings, database, cache };

template <>
struct EnumNames<StorageCategory>
{
    static constexpr std::u16string_view values[] = {u"documents", u"scans", u"recordings", u"database", u"cache"};
};

// How a category is shown: its two interface-string keys, its icon and its palette colour's name.
struct StorageCategoryLook
{
    StorageCategory category;
    QString titleKey;
    QString subtitleKey;
    QString icon;
    QString colorRole;
};

// The five categories in their order.
const std::array<StorageCategoryLook, 5>& storageCategories();

qint64 bytesOf(const StorageReport& report, StorageCategory category);

// One piece of the usage bar.
struct UsageSegment
{
    StorageCategory category;
    // Its share of 1000, at least 8 so that a small category stays visible.
    int weight = 0;

    friend bool operator==(const UsageSegment&, const UsageSegment&) = default;
};

// One segment per category that takes any space, in table order, weighted by its bytes × 1000 ÷
// the total (whole division) kept within 8 and 1000; none when nothing takes space, and the bar
// is then drawn empty.
QList<UsageSegment> usageSegments(const StorageReport& report);

} // namespace lirafon
