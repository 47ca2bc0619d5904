/*
 * Exercises the paste screen's state over the fixture's real store, controller and router, with a
 * settable clipboard in place of the system's. A test sets the body, reads what is derived from it
 * or starts an import, then waits in the event loop until the import has replaced the route or
 * cleared the importing flag. Outcomes are read back from the router's location, the document
 * count and the snack in the test window.
 */
#include "features/library/paste_text_state.h"

#include "features/library/text_clipboard.h"
#include "library_ui_fixture.h"
#include "support/file_faults.h"

#include <QFile>
#include <QTest>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class FakeClipboard final : public TextClipboard
{
public:
    QString text() const override { return held; }
    QString held;
};

// The paste screen's state on "/coller" over the home tab.
class PasteTextStateTest : public LibraryUiTest
{
protected:
    void SetUp() override
    {
        LibraryUiTest::SetUp();
        m_router.go(u"/home"_qs);
        m_router.push(u"/coller"_qs);
        // topRootKey() reads the last root page, so this has to follow the push; earlier it would
        // give the key of the page below the paste screen.
        m_paste.setRouteKey(topRootKey());
    }

    FakeClipboard m_clipboard;
    // Declared after the clipboard it is built with, so that the clipboard is constructed first
    // and destroyed last.
    PasteTextState m_paste{m_actions, m_router, m_clipboard};
};

} // namespace

TEST_F(PasteTextStateTest, TheBodyGivesTheWordCountAndWhetherItCanBeImported)
{
    // The second row holds a no-break space, U+00A0, among its white space: the body has
    // characters but no words, so it cannot be imported.
    const struct
    {
        QString body;
        int words;
        bool canImport;
    } cases[] = {
        {u""_qs, 0, false},
        {u"  \n\n \u00A0\t"_qs, 0, false},
        {u"mot"_qs, 1, true},
        {u"  deux mots\n"_qs, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        m_paste.setBody(c.body);
        EXPECT_EQ(m_paste.wordCount(), c.words);
        EXPECT_EQ(m_paste.canImport(), c.canImport);
    }
}

TEST_F(PasteTextStateTest, APasteAddsTheClipboardTextAfterTwoLineFeedsOrSnacksAnEmptyClipboard)
{
    const struct
    {
        QString body;
        QString clipboard;
        QString added;
    } cases[] = {
        {u""_qs, u"abc"_qs, u"abc"_qs},
        {u"abc"_qs, u"abc"_qs, u"\n\nabc"_qs},
        // A body of white space is a body; the clipboard's text is taken untrimmed.
        {u" "_qs, u" x \n"_qs, u"\n\n x \n"_qs},
        {u"abc"_qs, u""_qs, u""_qs},
        {u"abc"_qs, u" \n\u3000"_qs, u""_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.body + u'|' + c.clipboard).toStdString());
        // The last two cases both expect the snack; without hiding it in between, the fifth could
        // pass on what the fourth had shown.
        if (m_screen.snacks())
            m_screen.snacks()->hide();
        m_paste.setBody(c.body);
        m_clipboard.held = c.clipboard;
        ScreenWindow& window = m_screen;
        EXPECT_EQ(m_paste.clipboardAddition(window.screen.get()), c.added);
        EXPECT_EQ(window.snackText(), c.added.isEmpty() ? u"Le presse-papiers est vide."_qs : QString());
        if (c.added.isEmpty())
            EXPECT_EQ(window.snackTone(), SnackTone::error);
    }
}

TEST_F(PasteTextStateTest, ASecondPressImportsNothingMoreAndThePlayerTakesTheScreensPlace)
{
    m_paste.setBody(u"Un poème à écouter."_qs);
    m_paste.startImport(m_screen.context());
    // No events are processed between the two calls, so this press meets an import already under
    // way.
    m_paste.startImport(m_screen.context());
    EXPECT_TRUE(m_paste.importing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_router.location() == u"/player"_qs; }));

    EXPECT_EQ(m_library.documentCount(), 1);
    EXPECT_EQ(m_repository.allDocuments().first().title, u"Un poème à écouter."_qs);
    // Back from the player lands below the paste screen; the replaced screen keeps its state.
    EXPECT_EQ(rootPaths(), (QStringList{u""_qs, u"/player"_qs}));
    EXPECT_TRUE(m_paste.importing());
    EXPECT_TRUE(m_router.pop());
    EXPECT_EQ(m_router.location(), u"/home"_qs);
}

TEST_F(PasteTextStateTest, AScreenStillShownAfterTheActionIsUsableAgainWhateverTheActionGave)
{
    {
        // The import fails: its error snack, and the screen stays with its texts.
        m_paste.setBody(u"Un texte qui ne peut pas être enregistré, faute de place."_qs);
        // The limit is held in this scope until the wait is over, so the import's writes meet it,
        // and it is gone before the next text is stored.
        const FileSizeLimit limit(10);
        m_paste.startImport(m_screen.context());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_paste.importing(); }));
    }
    EXPECT_EQ(m_screen.snackText(), u"Impossible d’enregistrer ce document"_qs);
    EXPECT_EQ(m_router.location(), u"/coller"_qs);
    EXPECT_EQ(m_library.documentCount(), 0);

    // The text is already stored but can no longer be read: found, then not opened.
    const Document stored = store(u"Déjà là."_qs);
    // Only the text file goes; the document's row stays in the database, so the import still
    // recognises the text.
    ASSERT_TRUE(QFile::remove(m_store.textFile(stored.id)));
    m_paste.setBody(u"Déjà là."_qs);
    m_paste.startImport(m_screen.context());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_paste.importing(); }));
    EXPECT_EQ(m_screen.snackText(), u"Ce document n’est plus disponible"_qs);
    EXPECT_EQ(m_router.location(), u"/coller"_qs);
}
