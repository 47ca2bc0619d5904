/*
 * Checks how a file name is split into title and extension and turned into a restricted form for
 * safe use.
 */
#include "core/utils/file_names.h"

#include <QList>
#include <gtest/gtest.h>

using namespace lirafon;

TEST(FileNames, SafeNamesTitlesAndExtensions)
{
    struct Case
    {
        QString name;
        QString safe;
        QString title;
        QString extension;
    };
    // The last dot splits the name. In the safe form the stem is cut to 48 characters and the
    // extension lower-cased. Underscores are not merged: two spaces give two, and an emoji, though
    // two units, gives one.
    const QList<Case> cases = {
        {u"Mémoire final (copie).docx"_qs, u"M_moire_final__copie_.docx"_qs, u"Mémoire final (copie)"_qs, u"docx"_qs},
        {u"report.PDF"_qs, u"report.pdf"_qs, u"report"_qs, u"pdf"_qs},
        {u"archive.tar.gz"_qs, u"archive.tar.gz"_qs, u"archive.tar"_qs, u"gz"_qs},
        {u"README"_qs, u"README"_qs, u"README"_qs, u""_qs},
        {u"archive."_qs, u"archive"_qs, u"archive"_qs, u""_qs},
        {u".profile"_qs, u".profile.profile"_qs, u".profile"_qs, u"profile"_qs},
        {u"  .txt"_qs, u"__.txt"_qs, u"  .txt"_qs, u"txt"_qs},
        {u"\U0001F600 notes.md"_qs, u"__notes.md"_qs, u"\U0001F600 notes"_qs, u"md"_qs},
        {QString(60, u'é') + u".txt"_qs, QString(48, u'_') + u".txt"_qs, QString(60, u'é'), u"txt"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNames::safeName(c.name), c.safe) << c.name.toStdString();
        EXPECT_EQ(FileNames::title(c.name), c.title) << c.name.toStdString();
        EXPECT_EQ(FileNames::extension(c.name), c.extension) << c.name.toStdString();
    }
}
