#include "support/extraction_invariants.h"
#include "support/file_helpers.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace lirafon::test;

// The inputs the fuzz targets found faults with, replayed in the normal build: each must now read
// cleanly, by the same rules the fuzz targets check.
TEST(FuzzRegressions, EveryKeptInputReadsCleanly)
{
    const QDir root(QStringLiteral(LIRAFON_FUZZ_REGRESSIONS));
    ASSERT_TRUE(root.exists());
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::optional<FuzzTarget> target = fuzzTargetNamed(folder.toStdString());
        ASSERT_TRUE(target) << "no fuzz target " << folder.toStdString();
        for (const QString& name : QDir(root.filePath(folder)).entryList(QDir::Files)) {
            const std::optional<QString> fault =
                extractionFault(*target, readFile(root.filePath(folder + u'/' + name)));
            EXPECT_FALSE(fault) << folder.toStdString() << '/' << name.toStdString() << ": "
                                << fault.value_or(QString()).toStdString();
        }
    }
}
