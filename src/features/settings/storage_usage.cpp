/*
 * Turns a storage report into what the storage page and its usage bar show. A fixed table gives
 * the categories' looks and order, and bytesOf picks the figure that belongs to a category.
 * usageSegments walks the table and scales each figure against the report's total.
 */
#include "features/settings/storage_usage.h"

#include <algorithm>

namespace lirafon {

const std::array<StorageCategoryLook, 5>& storageCategories()
{
    using C = StorageCategory;
    // Built once, on the first call; callers get a reference that stays valid while the program
    // runs.
    static const std::array<StorageCategoryLook, 5> categories = {{
        {C::documents, u"storage.documents"_qs, u"storage.documentsSub"_qs, u"description"_qs, u"brand"_qs},
        {C::scans, u"storage.scans"_qs, u"storage.scansSub"_qs, u"document_scanner"_qs, u"brandAccent"_qs},
        {C::recordings, u"storage.recordings"_qs, u"storage.recordingsSub"_qs, u"mic"_qs, u"info"_qs},
        {C::database, u"storage.database"_qs, u"storage.databaseSub"_qs, u"storage"_qs, u"success"_qs},
        {C::cache, u"storage.cache"_qs, u"storage.cacheSub"_qs, u"cached"_qs, u"textMuted"_qs},
    }};
    return categories;
}

qint64 bytesOf(const StorageReport& report, StorageCategory category)
{
    switch (category) {
    case StorageCategory::documents:
        return report.libraryBytes;
    case StorageCategory::scans:
        return report.scansBytes;
    case StorageCategory::recordings:
        return report.recordingsBytes;
    case StorageCategory::database:
        return report.databaseBytes;
    case StorageCategory::cache:
        return report.cacheBytes;
    }
    // Reached only by a value outside the enumeration. With no default label above, a compiler can
    // warn about a category left out.
    return 0;
}

QList<UsageSegment> usageSegments(const StorageReport& report)
{
    const qint64 total = report.totalBytes();
    QList<UsageSegment> segments;
    // Also keeps the division below from dividing by zero.
    if (total == 0)
        return segments;
    for (const StorageCategoryLook& look : storageCategories()) {
        // With 999 and 1 bytes of 1000 the weights are 999 and 8, so their sum can exceed 1000.
        const qint64 bytes = bytesOf(report, look.category);
        if (bytes > 0)
            segments.append({look.category, int(std::clamp<qint64>(bytes * 1000 / total, 8, 1000))});
    }
    return segments;
}

} // namespace lirafon
