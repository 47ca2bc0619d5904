/*
 * Runs whole imports, from a picked file, raw bytes, pasted text or scanned pages, and checks the
 * resulting document, its rows and its folder on disk. Each import is a coroutine run to its end
 * by a helper that expects a new document, a duplicate or a failure of a given kind. The fixture
 * joins a file store, a database, a clock and scripted file dialogs in one repository. Content
 * decides whether an import is new, so cases within a test need distinct texts unless they check
 * duplicates. Failed imports are followed by a look at the library folder, which must hold nothing
 * of theirs.
 */
#include "core/errors/app_failure.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "data/services/import_gate.h"
#include "support/data_fixture.h"
#include "support/epub_fixture.h"
#include "support/failure_kind_of.h"
#include "support/fake_file_dialogs.h"
#include "support/file_faults.h"
#include "support/file_helpers.h"
#include "support/pdf_fixture.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class LibraryImport : public ::testing::Test
{
protected:
    // On another outcome the test is marked as failed and an empty document is returned, so the
    // remaining checks still run instead of std::get throwing.
    Document imported(QCoro::Task<ImportOutcome> task)
    {
        const ImportOutcome outcome = runTask(std::move(task));
        EXPECT_TRUE(std::holds_alternative<ImportedDocument>(outcome));
        return std::holds_alternative<ImportedDocument>(outcome) ? std::get<ImportedDocument>(outcome).document
                                                                 : Document();
    }

    // The stored document a duplicate import answered with.
    Document duplicateOf(QCoro::Task<ImportOutcome> task)
    {
        const ImportOutcome outcome = runTask(std::move(task));
        EXPECT_TRUE(std::holds_alternative<DuplicateDocument>(outcome));
        return std::holds_alternative<DuplicateDocument>(outcome) ? std::get<DuplicateDocument>(outcome).existing
                                                                  : Document();
    }

    // The answer stays in place, so importDocument can be called again on the same file without
    // another pick.
    QString pick(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(u"picked/"_qs + name);
        writeFile(path, bytes);
        m_dialogs.answer = path;
        return path;
    }

    QString documentFile(const Document& document, const QString& name) const
    {
        return m_store.documentDir(document.id) + u'/' + name;
    }

    // Reads the document back through the repository, so text and chapters come from storage and
    // not from the import's result.
    DocumentContent opened(const Document& document) { return runTask(m_library.open(document.id)); }

    QStringList libraryFolders() const { return entriesOf(m_store.library()); }

    QTemporaryDir m_dir;
    FileStore m_store = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = openDatabase();
    VirtualClock m_clock;
    FakeFileDialogs m_dialogs;
    // Comes last because it is built from the members above, which must outlive it.
    LibraryRepository m_library{*m_database, m_store, FilePickerService(m_dialogs), m_clock};
};

} // namespace

TEST_F(LibraryImport, StoresAPickedFileWithItsTextRowAndChapters)
{
    // The blank line and the final newline disappear from the extracted text, while the original
    // is stored byte for byte. Size and hash describe these bytes; the character count describes
    // the extracted text in UTF-16 units.
    const QByteArray bytes = "Bonjour le monde.\n\nDeuxième ligne, été.\n";
    pick(u"notes.final.txt"_qs, bytes);
    QList<ImportStage> stages;
    const Document document = imported(m_library.importDocument([&](ImportStage stage) { stages.append(stage); }));

    EXPECT_EQ(stages, (QList<ImportStage>{ImportStage::picking, ImportStage::extracting, ImportStage::saving}));
    EXPECT_TRUE(RowIdGenerator::isValid(document.id));
    // Only the last extension is dropped from the name.
    EXPECT_EQ(document.title, u"notes.final"_qs);
    EXPECT_FALSE(document.author);
    EXPECT_EQ(document.category, DocumentCategory::document);
    EXPECT_EQ(document.format, DocumentFormat::plainText);
    EXPECT_EQ(document.originalName, u"notes.final.txt"_qs);
    EXPECT_EQ(document.sizeBytes, bytes.size());
    EXPECT_EQ(document.contentHash, TextExtractionService::digest(bytes));
    const QString text = u"Bonjour le monde.\nDeuxième ligne, été."_qs;
    EXPECT_EQ(document.charCount, text.size());
    EXPECT_EQ(document.wordCount, 6);
    EXPECT_FALSE(document.isFavorite);
    EXPECT_EQ(document.importedAt, m_clock.now());
    EXPECT_FALSE(document.lastOpenedAt);

    EXPECT_EQ(readFile(documentFile(document, u"original.txt"_qs)), bytes);
    const DocumentContent content = opened(document);
    EXPECT_EQ(content.text, text);
    EXPECT_EQ(content.document.title, document.title);
    EXPECT_EQ(content.document.contentHash, document.contentHash);
    // A text without headings still gets one chapter, covering it from end to end.
    ASSERT_EQ(content.chapters.size(), 1);
    EXPECT_EQ(content.chapters[0].startOffset, 0);
    EXPECT_EQ(content.chapters[0].endOffset, text.size());
}

TEST_F(LibraryImport, TitlesFallBackFromTheExtractedTitleToTheFileName)
{
    // An extracted title comes first, trimmed; if it is blank, the file name without its extension
    // is used. When nothing but spaces would remain of that name, as with ".txt" or "  .md", the
    // whole name is kept as it stands.
    const struct
    {
        QString fileName;
        QByteArray bytes;
        QString title;
    } cases[] = {
        {u"notes.final.txt"_qs, "un", u"notes.final"_qs},
        {u".txt"_qs, "deux", u".txt"_qs},
        {u"  .md"_qs, "trois", u"  .md"_qs},
        {u"sans-extension.txt"_qs, "quatre", u"sans-extension"_qs},
        {u"rapport.pdf"_qs, makePdf(PdfFixture{{{u"Cinq."_qs}}, u"  Rapport annuel  "_qs}), u"Rapport annuel"_qs},
        {u"blanc.pdf"_qs, makePdf(PdfFixture{{{u"Six."_qs}}, u"   "_qs}), u"blanc"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        // The contents all differ, since a repeated one would answer with a duplicate and have no
        // title to compare.
        EXPECT_EQ(imported(m_library.importBytes(c.bytes, c.fileName, c.bytes.size())).title, c.title);
    }
}

TEST_F(LibraryImport, DeviceBytesAreFiledByContentUnderTheirOwnName)
{
    // The bytes are a PDF in spite of the name, and the format follows the bytes. The stored
    // original keeps the name's extension, capitals included, and the size recorded is the one the
    // caller declared.
    const QByteArray pdf = makePdf(PdfFixture{{{u"Un rapport."_qs}}, QString(), u"Ada"_qs});
    const Document document = imported(m_library.importBytes(pdf, u"Rapport.TXT"_qs, 1234));
    EXPECT_EQ(document.format, DocumentFormat::pdf);
    EXPECT_EQ(document.author, u"Ada"_qs);
    EXPECT_EQ(document.sizeBytes, 1234);
    EXPECT_EQ(document.originalName, u"Rapport.TXT"_qs);
    EXPECT_EQ(readFile(documentFile(document, u"original.TXT"_qs)), pdf);

    // The name still has to pass first: an extension outside the accepted ones, or none, is
    // refused although the single byte would be readable as text.
    EXPECT_EQ(failureKindOf(m_library.importBytes("x", u"lettre.odt"_qs, 1)), FailureKind::unsupportedFormat);
    EXPECT_EQ(failureKindOf(m_library.importBytes("x", u"notes"_qs, 1)), FailureKind::unsupportedFormat);
    EXPECT_EQ(failureKindOf(m_library.importBytes({}, u"vide.txt"_qs, 0)), FailureKind::emptyDocument);
    // The limit applies to the bytes received; the declared size of 0 does not get them through.
    EXPECT_EQ(failureKindOf(m_library.importBytes(QByteArray(ImportGate::maxBytes + 1, 'a'), u"gros.txt"_qs, 0)),
              FailureKind::tooLarge);
    EXPECT_EQ(failureKindOf(m_library.importBytes(pdf.left(pdf.size() / 2), u"coupé.pdf"_qs, 1)),
              FailureKind::corrupted);
    // Blank text is found only after extraction, yet fails in the same way as a file of no bytes.
    EXPECT_EQ(failureKindOf(m_library.importBytes(" \n ", u"blanc.txt"_qs, 3)), FailureKind::emptyDocument);
    // None of the refused imports left a folder.
    EXPECT_EQ(libraryFolders(), QStringList{document.id});
}

TEST_F(LibraryImport, AnEpubIsFiledAsANovelWithItsMetadataAndChapters)
{
    const QByteArray book = epubBytes(package({{"un", "un.xhtml"}, {"deux", "deux.xhtml"}},
                                              "<dc:title> Le Livre </dc:title><dc:creator>Victor Hugo</dc:creator>"),
                                      {{u"OEBPS/un.xhtml"_qs, xhtml("<h1>Un</h1><p>Premier.</p>")},
                                       {u"OEBPS/deux.xhtml"_qs, xhtml("<h1>Deux</h1><p>Second.</p>")}});
    const Document document = imported(m_library.importBytes(book, u"livre.epub"_qs, book.size()));
    // The category follows the format: an EPUB is a novel, where text, PDF and scans are plain
    // documents.
    EXPECT_EQ(document.category, DocumentCategory::novel);
    EXPECT_EQ(document.format, DocumentFormat::epub);
    EXPECT_EQ(document.title, u"Le Livre"_qs);
    EXPECT_EQ(document.author, u"Victor Hugo"_qs);
    const DocumentContent content = opened(document);
    ASSERT_EQ(content.chapters.size(), 2);
    // Chapter titles come from the headings of the book's pages, and the last chapter runs to the
    // end of the text.
    EXPECT_EQ(content.chapters[0].title, u"Un"_qs);
    EXPECT_EQ(content.chapters[1].title, u"Deux"_qs);
    EXPECT_EQ(content.chapters[1].endOffset, content.text.size());

    const QByteArray blank =
        epubBytes(package({{"vide", "vide.xhtml"}}, {}), {{u"OEBPS/vide.xhtml"_qs, xhtml("<p> </p>")}});
    EXPECT_EQ(failureKindOf(m_library.importBytes(blank, u"vide.epub"_qs, blank.size())), FailureKind::emptyDocument);
}

TEST_F(LibraryImport, TheSameContentAgainGivesTheStoredDocumentAndWritesNothing)
{
    pick(u"livre.txt"_qs, "Il était une fois.");
    const Document first = imported(m_library.importDocument({}));
    QList<ImportStage> stages;
    EXPECT_EQ(duplicateOf(m_library.importDocument([&](ImportStage stage) { stages.append(stage); })).id, first.id);
    // The duplicate is recognised after extraction, so the saving stage is never announced.
    EXPECT_EQ(stages, (QList<ImportStage>{ImportStage::picking, ImportStage::extracting}));
    // Neither another name nor another extension makes the same bytes a new document.
    EXPECT_EQ(duplicateOf(m_library.importBytes("Il était une fois.", u"copie.md"_qs, 18)).id, first.id);

    const Document pasted = imported(m_library.importPastedText(u"  Un texte collé.\n"_qs, QString()));
    // Text is trimmed before it is compared, so different spaces around it, or another title, do
    // not matter.
    EXPECT_EQ(duplicateOf(m_library.importPastedText(u"\tUn texte collé.  "_qs, u"Autre"_qs)).id, pasted.id);

    const QString image = m_dir.filePath(u"photo.jpg"_qs);
    writeFile(image, "jpeg");
    const Document scanned = imported(m_library.importScan({{image, u"Une page."_qs, 1}}, QString()));
    // A scan is compared by the text of its pages, also trimmed.
    EXPECT_EQ(duplicateOf(m_library.importScan({{image, u" Une page. "_qs, 1}}, u"Encore"_qs)).id, scanned.id);

    EXPECT_EQ(m_library.allDocuments().size(), 3);
    QStringList ids{first.id, pasted.id, scanned.id};
    // Sorted to match the order in which the folders are listed.
    ids.sort();
    EXPECT_EQ(libraryFolders(), ids);
    EXPECT_EQ(entriesOf(m_store.documentDir(scanned.id) + u"/pages"_qs), QStringList{u"page-001.jpg"_qs});
}

TEST_F(LibraryImport, PastedTextIsTrimmedAndTitledByItsFirstLine)
{
    // Only the ends of the text are trimmed. The two spaces before the inner line break survive in
    // the stored text but not in the title.
    const Document document =
        imported(m_library.importPastedText(u"\n  \r\n  Première ligne  \r\nSuite."_qs, QString()));
    EXPECT_EQ(document.title, u"Première ligne"_qs);
    EXPECT_EQ(document.originalName, u"Texte collé"_qs);
    EXPECT_EQ(document.format, DocumentFormat::plainText);
    EXPECT_EQ(document.category, DocumentCategory::document);
    const QString text = u"Première ligne  \r\nSuite."_qs;
    EXPECT_EQ(document.charCount, text.size());
    EXPECT_EQ(document.sizeBytes, text.toUtf8().size());
    EXPECT_EQ(document.contentHash, TextExtractionService::digest(text.toUtf8()));
    EXPECT_EQ(document.wordCount, 3);
    EXPECT_EQ(opened(document).text, text);
    // Pasted text has no original file to keep.
    EXPECT_EQ(entriesOf(m_store.documentDir(document.id)), QStringList{u"text.txt"_qs});

    // A title holds at most 60 UTF-16 units. The 60 letters stay whole; the line of 61 is cut,
    // with no space left before the ellipsis. Each emoji takes two units, 62 in total here, and
    // the cut must not keep half of a pair.
    const QString sixty = QString(60, u'a');
    const QString longLine = QString(56, u'b') + u' ' + QString(4, u'c');
    const QString surrogates = QString(56, u'd') + u"😀😀😀"_qs;
    const struct
    {
        QString text;
        QString title;
        QString expected;
    } cases[] = {
        {sixty + u"\nsuite"_qs, QString(), sixty},
        {longLine, QString(), QString(56, u'b') + u'…'},
        {surrogates, QString(), QString(56, u'd') + u'…'},
        {u"Texte titré"_qs, u"  Mon titre \u00A0"_qs, u"Mon titre"_qs},
        {u"\rDeux\rlignes"_qs, u"   "_qs, u"Deux"_qs},
    };
    // The last case also shows that a lone carriage return ends a line and that a blank title
    // counts as none given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(imported(m_library.importPastedText(c.text, c.title)).title, c.expected);
    }

    // A title does not make up for blank text.
    EXPECT_EQ(failureKindOf(m_library.importPastedText(u"\n  \r\n\t\u00A0"_qs, u"Titre"_qs)),
              FailureKind::emptyDocument);
}

TEST_F(LibraryImport, ScannedPagesBecomeOneDocumentWithAChapterAndAPhotoPerPage)
{
    QList<ScannedPage> pages;
    for (const char* name : {"one", "two", "three"}) {
        const QString path = m_dir.filePath(QString::fromLatin1(name) + u".jpg"_qs);
        // Each photo contains its own name, so the stored files reveal which page they came from.
        writeFile(path, name);
        pages.append({path, QString(), 1});
    }
    pages[0].text = u"  Première page. "_qs;
    pages[1].text = u"   "_qs;
    pages[2].text = u"Troisième page."_qs;

    // The blank second page is dropped together with its photo, and the rest are numbered anew:
    // the third page becomes "Page 2" and page-002.jpg. The original name counts the pages kept,
    // not those given.
    const Document document = imported(m_library.importScan(pages, u"  "_qs));
    const QString text = u"Première page.\nTroisième page."_qs;
    EXPECT_EQ(document.title, u"Document scanné"_qs);
    EXPECT_EQ(document.format, DocumentFormat::scan);
    EXPECT_EQ(document.category, DocumentCategory::document);
    EXPECT_EQ(document.originalName, u"2 pages scannées"_qs);
    EXPECT_EQ(document.sizeBytes, text.size());
    EXPECT_EQ(document.charCount, text.size());
    EXPECT_EQ(document.contentHash, TextExtractionService::digest(text.toUtf8()));

    const DocumentContent content = opened(document);
    EXPECT_EQ(content.text, text);
    ASSERT_EQ(content.chapters.size(), 2);
    EXPECT_EQ(content.chapters[0].title, u"Page 1"_qs);
    EXPECT_EQ(content.chapters[0].startOffset, 0);
    // "Première page." takes units 0 to 13, so its chapter ends at 14. The newline at 14 belongs
    // to neither chapter, and the next one starts at 15.
    EXPECT_EQ(content.chapters[0].endOffset, 14);
    EXPECT_EQ(content.chapters[1].title, u"Page 2"_qs);
    EXPECT_EQ(content.chapters[1].position, 1);
    EXPECT_EQ(content.chapters[1].startOffset, 15);
    EXPECT_EQ(content.chapters[1].endOffset, text.size());
    EXPECT_FALSE(content.chapters[0].isUserEdited || content.chapters[1].isUserEdited);

    const QString pagesFolder = m_store.documentDir(document.id) + u"/pages/"_qs;
    EXPECT_EQ(entriesOf(pagesFolder), (QStringList{u"page-001.jpg"_qs, u"page-002.jpg"_qs}));
    EXPECT_EQ(readFile(pagesFolder + u"page-001.jpg"_qs), "one");
    EXPECT_EQ(readFile(pagesFolder + u"page-002.jpg"_qs), "three");

    const Document single = imported(m_library.importScan({pages[2].copyWith(u"Autre page."_qs)}, u" Ma page "_qs));
    EXPECT_EQ(single.title, u"Ma page"_qs);
    EXPECT_EQ(single.originalName, u"1 page scannée"_qs);

    // Having only blank pages is reported in the same way as having no page, with a kind of its
    // own rather than emptyDocument.
    EXPECT_EQ(failureKindOf(m_library.importScan({pages[1]}, QString())), FailureKind::noTextOnPage);
    EXPECT_EQ(failureKindOf(m_library.importScan({}, QString())), FailureKind::noTextOnPage);
}

TEST_F(LibraryImport, AScanWhosePhotosAreGoneStillStoresItsTextAndChapters)
{
    const QString kept = m_dir.filePath(u"kept.jpg"_qs);
    writeFile(kept, "kept");
    // The first photo's file was never created. Failing to copy a photo that is missing does not
    // fail the import, because the text is already known.
    const QList<ScannedPage> pages = {{m_dir.filePath(u"gone.jpg"_qs), u"Page perdue."_qs, 1},
                                      {kept, u"Page gardée."_qs, 1}};
    const Document document = imported(m_library.importScan(pages, QString()));
    const DocumentContent content = opened(document);
    EXPECT_EQ(content.text, u"Page perdue.\nPage gardée."_qs);
    EXPECT_EQ(content.chapters.size(), 2);
    // The missing photo keeps its number.
    EXPECT_EQ(entriesOf(m_store.documentDir(document.id) + u"/pages"_qs), QStringList{u"page-002.jpg"_qs});

    // With no photo to store, the pages folder is not left behind either.
    const Document photoless = imported(m_library.importScan({pages[0].copyWith(u"Sans photo."_qs)}, QString()));
    EXPECT_EQ(entriesOf(m_store.documentDir(photoless.id)), QStringList{u"text.txt"_qs});
}

// Each import writes a first file that succeeds and a later one that fails, or has its rows
// refused inside the insertion's transaction: no folder and no row may be left.
TEST_F(LibraryImport, AFailedWriteOrInsertionLeavesNothingBehind)
{
    const QString image = m_dir.filePath(u"photo.jpg"_qs);
    writeFile(image, QByteArray(4000, 'j'));
    // Bytes that are not UTF-8 are read as Windows-1252: 1000 bytes of U+201C give 3000 bytes of text.
    const QByteArray quotes(1000, '\x93');
    // A task can be run only once, so each entry is a function that starts a fresh import every
    // time it is called.
    const std::function<QCoro::Task<ImportOutcome>()> imports[] = {
        [&] { return m_library.importBytes(quotes, u"citations.txt"_qs, quotes.size()); },
        [&] { return m_library.importPastedText(QString(2000, u'p'), QString()); },
        [&] {
            return m_library.importScan({{image, u"Une page photographiée."_qs, 1}}, QString());
        },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::exception_ptr cause;
        {
            // The limit lives only in this block, so the checks below and the next import's
            // preparation run without it.
            const FileSizeLimit limit(1500);
            EXPECT_EQ(failureKindOf(imports[i](), &cause), FailureKind::storageFull);
        }
        // The failure carries the exception that caused it, besides its kind.
        EXPECT_TRUE(cause);
        EXPECT_EQ(libraryFolders(), QStringList());
        EXPECT_TRUE(m_library.allDocuments().isEmpty());
    }

    // In SQLite, ABORT undoes only the statement that was refused. Rows inserted earlier in the
    // transaction disappear only if the whole of it is rolled back, and by then the files are
    // written and must be removed as well.
    m_database->connection().execute(
        "CREATE TRIGGER refuse_chapters BEFORE INSERT ON chapters BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::exception_ptr cause;
        // A refused insertion is not mistaken for a full disk.
        EXPECT_EQ(failureKindOf(imports[i](), &cause), FailureKind::unknown);
        EXPECT_TRUE(cause);
        EXPECT_EQ(libraryFolders(), QStringList());
        EXPECT_TRUE(m_library.allDocuments().isEmpty());
    }

    // With the trigger gone, the same three contents must import as new. A row left by an earlier
    // attempt would turn one of them into a duplicate and fail the check in imported.
    m_database->connection().execute("DROP TRIGGER refuse_chapters");
    for (const auto& import : imports)
        imported(import());
    EXPECT_EQ(libraryFolders().size(), 3);
}
