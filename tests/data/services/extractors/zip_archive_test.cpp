/*
 * Builds small ZIP archives in memory and checks how they open and how their entries read, through
 * to the messages shown when they are refused. Faults come to light at two moments: a broken or
 * overlapping structure when the archive opens, damaged or oversized contents when an entry is
 * read. Two helpers turn the exceptions into text, so a test can compare the exact message.
 */
#include "data/engines/office/zip_archive.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"
#include "support/zip_fixture.h"

#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// Gives "opened" when nothing is thrown, so a missing refusal shows up as a plain mismatch.
QString openError(const QByteArray& bytes)
{
    try {
        openZip(bytes, u"DOCX"_qs);
    } catch (const ExtractionException& error) {
        return error.message();
    }
    return u"opened"_qs;
}

QString readError(ZipArchive& archive, const QString& name)
{
    try {
        archive.read(name);
    } catch (const ExtractionException& error) {
        return error.message();
    }
    return u"read"_qs;
}

} // namespace

TEST(ZipArchive, ReadsEntriesByExactName)
{
    ZipArchive archive = openZip(
        makeZip({{u"b/deux.xml"_qs, "<deux/>"}, {u"a.txt"_qs, "un", true}, {u"vide"_qs, QByteArray()}}), u"DOCX"_qs);
    EXPECT_EQ(archive.entryNames(), (QStringList{u"b/deux.xml"_qs, u"a.txt"_qs, u"vide"_qs}));
    EXPECT_EQ(archive.read(u"b/deux.xml"_qs), QByteArray("<deux/>"));
    EXPECT_EQ(archive.read(u"a.txt"_qs), QByteArray("un"));
    EXPECT_EQ(archive.read(u"vide"_qs), QByteArray());
    // An absent name gives no value at all, unlike "vide", whose contents are present but empty.
    EXPECT_FALSE(archive.read(u"A.TXT"_qs));
    EXPECT_TRUE(archive.contains(u"a.txt"_qs));
    EXPECT_FALSE(archive.contains(u"b"_qs));
}

TEST(ZipArchive, RefusesBytesThatAreNoArchive)
{
    const QByteArray zip = makeZip({{u"word/document.xml"_qs, QByteArray(4000, 'x')}});
    // The last case loses its tail, where a ZIP keeps the record that locates its directory.
    for (const QByteArray& bytes : {QByteArray("PK\x03\x04 not really"), QByteArray(), zip.left(zip.size() - 10)})
        EXPECT_TRUE(openError(bytes).startsWith(u"Archive DOCX illisible : "_qs)) << openError(bytes).toStdString();

    // Damaged compressed data opens but does not read.
    QByteArray damaged = makeZip({{u"x.xml"_qs, QByteArray(4000, 'x') + QByteArray::number(12345)}});
    // A local header takes 30 bytes and the name 5, so without an extra field the data starts at
    // 35 and this byte lies within it.
    damaged[40] = char(damaged[40] ^ 0x55);
    ZipArchive archive = openZip(damaged, u"XLSX"_qs);
    EXPECT_TRUE(readError(archive, u"x.xml"_qs).startsWith(u"Archive XLSX illisible : "_qs));
}

TEST(ZipArchive, RefusesOverlappingEntries)
{
    EXPECT_EQ(openError(overlappingZip()), u"Archive DOCX illisible : entrées qui se chevauchent"_qs);
}

TEST(ZipArchive, CountsInflatedBytesInsteadOfTrustingDeclaredSizes)
{
    QByteArray bomb = makeZip({{u"bomb.xml"_qs, QByteArray(ExtractionLimits::maxEntryBytes + 1, '\0')}});
    setDeclaredSize(bomb, "bomb.xml", 1000);
    ZipArchive archive = openZip(bomb, u"DOCX"_qs);
    EXPECT_EQ(readError(archive, u"bomb.xml"_qs), u"Archive DOCX illisible : contenu décompressé trop volumineux"_qs);

    // Every read counts towards the archive's total.
    const qint64 part = 40LL * 1024 * 1024;
    ZipArchive total = openZip(makeZip({{u"part"_qs, QByteArray(part, ' ')}}), u"EPUB"_qs);
    // Here "read" is the total once the coming read is done, so the loop stops just before the
    // limit would be passed and the next read must fail.
    for (qint64 read = part; read <= ExtractionLimits::maxArchiveBytes; read += part)
        ASSERT_EQ(total.read(u"part"_qs)->size(), part);
    EXPECT_EQ(readError(total, u"part"_qs), u"Archive EPUB illisible : contenu décompressé trop volumineux"_qs);
}
