/*
 * Drives the state behind a document's edit sheet against a real repository. The sheet compares
 * its edits with the document as it was when the sheet opened on its id; a save writes them
 * through the library controller, and a deletion runs asynchronously and reports back by a signal.
 * Tests store a document, point a sheet at it, then check the sheet, the stored row and the snack
 * together. Most use the fixture's sheet and controller; the confirmed deletion builds its own
 * pair, so that it can hold the release step open.
 */
#include "features/library/document_sheet_state.h"

#include "library_ui_fixture.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class DocumentSheetStateTest : public LibraryUiTest
{
protected:
    // A stored document with an author, in the novel category, as the sheet opens on it.
    Document openOn(DocumentSheetState& sheet)
    {
        const Document stored = store(u"Il était une fois un texte à écouter."_qs);
        m_library.updateDetails(stored, u"Le Titre"_qs, u"Hugo"_qs, DocumentCategory::novel);
        // The id is given after the update, so the sheet opens on the title, author and category
        // just written.
        sheet.setDocumentId(stored.id);
        // Read again from the repository, since `stored` still holds the values from before the
        // update.
        return *m_repository.documentById(stored.id);
    }

    DocumentSheetState m_sheet{m_library};
};

} // namespace

TEST_F(DocumentSheetStateTest, ChangesAreTheTrimmedFieldsAndTheCategoryAgainstTheOpeningDocument)
{
    openOn(m_sheet);
    EXPECT_EQ(m_sheet.title(), u"Le Titre"_qs);
    EXPECT_EQ(m_sheet.author(), u"Hugo"_qs);
    EXPECT_EQ(m_sheet.category(), u"novel"_qs);

    // One sheet goes through the rows in turn. A row sets all three fields, so it does not depend
    // on what the row before it left. The saved values differ from the typed ones when a field is
    // blank or padded.
    const struct
    {
        QString title;
        QString author;
        QString category;
        bool changes;
        QString savedTitle;
        // No value means no author: an empty author and one of three spaces both have to be saved
        // that way, not as an empty string.
        std::optional<QString> savedAuthor;
    } cases[] = {
        {u"Le Titre"_qs, u"Hugo"_qs, u"novel"_qs, false, u"Le Titre"_qs, u"Hugo"_qs},
        // White space of the project's set around the text, a no-break space included.
        {u"  Le Titre\u00A0\n"_qs, u"\tHugo "_qs, u"novel"_qs, false, u"Le Titre"_qs, u"Hugo"_qs},
        {u"le titre"_qs, u"Hugo"_qs, u"novel"_qs, true, u"le titre"_qs, u"Hugo"_qs},
        {u"Le Titre"_qs, u""_qs, u"novel"_qs, true, u"Le Titre"_qs, std::nullopt},
        {u"Le Titre"_qs, u"   "_qs, u"novel"_qs, true, u"Le Titre"_qs, std::nullopt},
        // An emptied title keeps the old one, with the new category.
        {u"  "_qs, u"Hugo"_qs, u"course"_qs, true, u"Le Titre"_qs, u"Hugo"_qs},
        {u"Le Titre"_qs, u" Victor Hugo "_qs, u"document"_qs, true, u"Le Titre"_qs, u"Victor Hugo"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.title + u'|' + c.author + u'|' + c.category).toStdString());
        m_sheet.setTitle(c.title);
        m_sheet.setAuthor(c.author);
        m_sheet.setCategory(c.category);
        EXPECT_EQ(m_sheet.hasChanges(), c.changes);
        const DocumentSheetState::SaveValues values = m_sheet.saveValues();
        EXPECT_EQ(values.title, c.savedTitle);
        EXPECT_EQ(values.author, c.savedAuthor);
        EXPECT_EQ(enumName(values.category), c.category);
    }
}

TEST_F(DocumentSheetStateTest, ASaveStoresAgainstTheOpeningDocumentAndTheShownOneFollowsTheLibrary)
{
    const Document opened = openOn(m_sheet);
    // The star toggled while the sheet is open shows at once; the edits still compare with the
    // document as it was opened.
    m_library.toggleFavorite(opened);
    EXPECT_TRUE(m_sheet.shownDocument().value(u"isFavorite"_qs).toBool());
    EXPECT_FALSE(m_sheet.hasChanges());

    // One save covers three outcomes: the emptied title is kept as it was, the emptied author is
    // removed, and the category changes.
    m_sheet.setTitle(u""_qs);
    m_sheet.setAuthor(u""_qs);
    m_sheet.setCategory(u"course"_qs);
    ASSERT_TRUE(m_sheet.save(m_screen.context()));
    EXPECT_EQ(m_screen.snackText(), u"Modifications enregistrées."_qs);
    const Document saved = *m_repository.documentById(opened.id);
    EXPECT_EQ(saved.title, u"Le Titre"_qs);
    EXPECT_EQ(saved.author, std::nullopt);
    EXPECT_EQ(saved.category, DocumentCategory::course);
    EXPECT_EQ(m_sheet.shownDocument().value(u"author"_qs).toString(), QString());
}

TEST_F(DocumentSheetStateTest, AFailedSaveSnacksTheFailureTitleAndKeepsTheEdits)
{
    openOn(m_sheet);
    // Set after openOn, which itself has to update the stored document.
    breakWrites("UPDATE");
    m_sheet.setTitle(u"Autre"_qs);
    EXPECT_FALSE(m_sheet.save(m_screen.context()));
    EXPECT_EQ(m_screen.snackText(), u"Une erreur inattendue s’est produite"_qs);
    EXPECT_EQ(m_screen.snackTone(), SnackTone::error);
    EXPECT_TRUE(m_sheet.hasChanges());
}

TEST_F(DocumentSheetStateTest, AConfirmedDeletionClosesTheSheetOnlyWhenItIsStillShown)
{
    // The player lets go of the document first; here it takes until the test releases it.
    std::shared_ptr<QPromise<void>> releasing;
    // The release hook is a coroutine waiting on a future the test controls. The deletion stays
    // suspended between the request and the removal until finish() is called, which gives the test
    // time to close the sheet.
    LibraryController library(m_repository, [&releasing](QString) -> QCoro::Task<> {
        releasing = std::make_shared<QPromise<void>>();
        releasing->start();
        QFuture<void> released = releasing->future();
        co_await released;
    });
    for (const bool closedMeanwhile : {false, true}) {
        SCOPED_TRACE(closedMeanwhile);
        DocumentSheetState sheet(library);
        const Document stored = store(u"Il était une fois un texte à écouter."_qs);
        library.refresh();
        sheet.setDocumentId(stored.id);
        QSignalSpy deleted(&sheet, &DocumentSheetState::deleted);
        // Puts away a snack left by the earlier pass, so that the text read at the end belongs to
        // this one. snacks() can be null, hence the guard.
        if (m_screen.snacks())
            m_screen.snacks()->hide();

        sheet.deleteDocument(m_screen.context());
        // The hook has to be reached before deleteDocument returns, as the promise it makes is
        // finished just below.
        ASSERT_TRUE(releasing);
        if (closedMeanwhile)
            sheet.setShown(false);
        releasing->finish();
        // The removal resumes through the event loop, which this wait keeps running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_repository.documentById(stored.id); }));

        EXPECT_FALSE(QDir(m_store.documentDir(stored.id)).exists());
        EXPECT_EQ(library.documentCount(), 0);
        // Closing the sheet does not cancel a deletion already under way: the row and folder go in
        // both passes, but the closed sheet gives neither signal nor snack.
        EXPECT_EQ(deleted.count(), closedMeanwhile ? 0 : 1);
        EXPECT_EQ(m_screen.snackText(), closedMeanwhile ? QString() : u"Document supprimé."_qs);
    }
}

TEST_F(DocumentSheetStateTest, ASheetClosedBeforeTheConfirmationDeletesNothingAndAFailedDeletionStays)
{
    const Document opened = openOn(m_sheet);
    QSignalSpy deleted(&m_sheet, &DocumentSheetState::deleted);
    m_sheet.setShown(false);
    m_sheet.deleteDocument(m_screen.context());
    // A deletion that does not happen announces nothing, so the event loop gets 50 ms in which a
    // wrong one could show itself.
    QTest::qWait(50);
    EXPECT_TRUE(m_repository.documentById(opened.id));

    // Shown again, the same sheet gets past the check that stopped the first attempt and reaches
    // the failing write.
    m_sheet.setShown(true);
    breakWrites("DELETE");
    m_sheet.deleteDocument(m_screen.context());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_screen.snackText() == u"Une erreur inattendue s’est produite"_qs; }));
    EXPECT_EQ(m_screen.snackTone(), SnackTone::error);
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_TRUE(m_repository.documentById(opened.id));
}
