/*
 * Opens the sheets of the player screen by mouse, menu and keyboard, and checks what they show,
 * what they change in the controllers and what ends up in storage. A document is imported into the
 * library first, opened in the player and then bound to the reader controller, so marks and
 * removals apply to a stored text. Typing advances the virtual clock past the search pause, while
 * sheets and dialogs open and close in real time and need waits in milliseconds. restart()
 * rebuilds the application to show what outlives it.
 */
#include "app.h"
#include "app_view.h"
#include "core/widgets/snack_host.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"
#include "features/settings/appearance_controller.h"
#include "router/app_router.h"
#include "support/fake_speech_engine.h"
#include "support/quick_driver.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The sheets of the player screen in the application's window: opened as the user opens them
// (a right-click on a paragraph, the menu, the app bar's buttons), over a speech engine the test
// drives in virtual time.
class ReaderSheetsTest : public testing::Test
{
public:
    void SetUp() override { start(); }

    // Builds the application around the test's clock and fake engine. It is shared by SetUp() and
    // restart(), so it sets view, app and ui anew.
    void start()
    {
        AppView::Options options;
        options.clock = &clock;
        options.speechEngine = [this] {
            // The application owns the engine; the test keeps a plain pointer to drive it, valid
            // as long as that engine lives.
            auto engine = std::make_unique<FakeSpeechEngine>(clock);
            speech = engine.get();
            return engine;
        };
        view = AppView::create(std::move(options));
        ASSERT_TRUE(view && view->app());
        app = view->app();
        // Marked before the first navigation, so the tests start past the onboarding.
        app->preferences().markOnboardingCompleted();
        // A fixed size keeps the amount of text in view and the places of the items the same from
        // test to test.
        view->window()->resize(1000, 800);
        view->window()->show();
        ui.emplace(view->window());
        app->router().go(u"/home"_qs);
        wait();
    }

    // Takes down the driver before the window it works on, then the application, and starts again
    // on the same clock. References to controllers taken before this call are dangling afterwards;
    // use app again to reach the new ones.
    void restart()
    {
        ui.reset();
        speech = nullptr;
        app = nullptr;
        view.reset();
        start();
    }

    // Lets the player's steps, the searches and the views settle.
    void wait(int ms = 60)
    {
        // Virtual time does not move here; the milliseconds go to the driver. A test that needs
        // time to pass advances the clock itself.
        clock.advance(0);
        QuickDriver::settle(ms);
    }

    // Imports the text, opens it and returns its id for later reads of the store. If the import
    // yields anything but a new document, std::get throws and the test fails at once.
    QString openStored(const QString& text)
    {
        const ImportOutcome outcome = runTask(app->libraryRepository().importPastedText(text, u"Essai"_qs));
        const QString id = std::get<ImportedDocument>(outcome).document.id;
        openAgain(id);
        return id;
    }

    void openAgain(const QString& id)
    {
        // The document is read again from the library, so chapters or text saved since the last
        // opening reach the player.
        runTask(app->player().open(runTask(app->libraryRepository().open(id))));
        app->readerController().bind(id);
        // Pushed only when the screen is not there yet, otherwise a second player would be stacked
        // on the first.
        if (!ui->find(u"playerScreen"_qs))
            app->router().push(u"/player"_qs);
        wait(400);
    }

    // The popup of that name once it has opened.
    QObject* popup(const char* name)
    {
        // Opening and closing take real time, so the look-up comes after them. That is why a null
        // result can also be used to check that a popup has closed.
        wait(400);
        return ui->findPopup(QString::fromLatin1(name));
    }

    // Opens the sheet of a paragraph, counted from 0 in the order the boxes are found, by a
    // right-click in its centre. The box has to be present and within the window.
    QObject* longPress(int paragraph)
    {
        wait(400); // a sheet that closed has left
        const QList<QQuickItem*> boxes = ui->findAll(u"paragraphBox"_qs);
        EXPECT_GT(boxes.size(), paragraph);
        // The expectation above records a failure but does not stop, so this guard prevents an
        // access past the end. Callers assert on the null result.
        if (boxes.size() <= paragraph)
            return nullptr;
        QQuickItem* box = boxes[paragraph];
        QTest::mouseClick(view->window(), Qt::RightButton, Qt::NoModifier,
                          box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint());
        return popup("paragraphActionsSheet");
    }

    void click(const char* objectName) { ui->click(ui->find(QString::fromLatin1(objectName))); }
    void clickLabelled(const QString& label) { ui->click(ui->findByText(label)); }

    void openMenuEntry(const QString& label)
    {
        click("playerMore");
        wait(400);
        clickLabelled(label);
    }

    // Types into the focused field as the keyboard does, and lets the search run.
    void type(const QString& text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, view->window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The search runs after this pause; without the advance the query would stay pending and
        // the sheet would show no hits.
        clock.advance(ReaderController::searchPauseMs);
        wait(200);
    }

    // Reaches the host through the snack on display, so the result is null while none is shown.
    SnackHost* snacks() const
    {
        QQuickItem* snack = ui->find(u"snack"_qs);
        if (!snack)
            return nullptr;
        return snack->parentItem()->property("host").value<SnackHost*>();
    }

    QString snackMessage() const { return snacks() ? snacks()->message() : u"<none>"_qs; }

    // Reads from the library and not from the player, so a test can tell a stored change from one
    // that is just displayed.
    QString storedText(const QString& id) { return runTask(app->libraryRepository().open(id)).text; }

    // The order of these members matters: they are destroyed in reverse, so the driver goes before
    // the window and the application before the clock it points to.
    VirtualClock clock;
    FakeSpeechEngine* speech = nullptr;
    std::unique_ptr<AppView> view;
    LirafonApp* app = nullptr;
    std::optional<QuickDriver> ui;
};

// Gives a text of exactly the wanted length: the 7 characters of "Phrase " filled up with x.
// sentence(117) therefore holds 110 of them.
QString sentence(int length)
{
    QString text = u"Phrase "_qs;
    while (text.size() < length)
        text += u'x';
    return text.first(length);
}

} // namespace

TEST_F(ReaderSheetsTest, TheParagraphSheetShowsItsParagraphCutAt120AsPlainText)
{
    const QString emoji = u"\U0001F600"_qs;
    // The tag's 3 characters and 117 more make exactly 120, the longest text shown whole. The tag
    // also shows that markup is displayed as written.
    const QString at120 = u"<b>"_qs + sentence(117);
    const QString at121 = sentence(121);
    // The emoji takes two UTF-16 units, at 119 and 120. A cut after 120 units would split it, so
    // the expected subtitle stops at 119 and the ellipsis follows.
    const QString pairAtCut = sentence(119) + emoji + u"fin"_qs;
    openStored(at120 + u"\n\n"_qs + at121 + u"\n\n"_qs + pairAtCut);

    const struct
    {
        int paragraph;
        QString subtitle;
    } cases[] = {{0, at120}, {1, at121.first(120) + u'…'}, {2, sentence(119) + u'…'}};
    for (const auto& c : cases) {
        QObject* sheet = longPress(c.paragraph);
        ASSERT_TRUE(sheet) << c.paragraph;
        EXPECT_EQ(sheet->property("title").toString(), u"Ce paragraphe"_qs);
        EXPECT_EQ(ui->text(u"sheetSubtitle"_qs), c.subtitle) << c.paragraph;
        QQuickItem* subtitle = ui->find(u"sheetSubtitle"_qs);
        ASSERT_TRUE(subtitle);
        EXPECT_EQ(subtitle->property("textFormat").toInt(), int(Qt::PlainText));
        // Escape closes the sheet and leaves the player where it is.
        ui->key(Qt::Key_Escape);
        wait(400);
        EXPECT_FALSE(ui->findPopup(u"paragraphActionsSheet"_qs));
        EXPECT_TRUE(ui->find(u"playerScreen"_qs));
    }
}

TEST_F(ReaderSheetsTest, ASwatchHighlightsOnceRecoloursAndTheRemovalShowsOnlyOverAHighlight)
{
    openStored(u"Premier paragraphe.\n\nSecond paragraphe."_qs);
    ReaderController& reader = app->readerController();

    ASSERT_TRUE(longPress(1));
    // Without a highlight there is nothing to remove, so the button is absent rather than
    // disabled.
    EXPECT_FALSE(ui->find(u"removeHighlight"_qs));
    click("swatch_green");
    EXPECT_FALSE(popup("paragraphActionsSheet"));
    ASSERT_EQ(reader.highlights().size(), 1);
    const Annotation first = reader.highlights().first();
    // "Premier paragraphe." has 19 characters and the blank line adds two, so the second paragraph
    // starts at 21. Its own length is 18.
    EXPECT_EQ(first.startOffset, 21);
    EXPECT_EQ(first.endOffset, 21 + 18);
    EXPECT_EQ(first.quote, u"Second paragraphe."_qs);

    // The colour already chosen keeps the one highlight; another recolours it.
    ASSERT_TRUE(longPress(1));
    ASSERT_TRUE(ui->find(u"swatch_green"_qs));
    EXPECT_TRUE(ui->find(u"swatch_green"_qs)->property("selected").toBool());
    // The marks are dated by the virtual clock, which would otherwise stand still and leave the
    // two update times equal.
    clock.advance(1000);
    click("swatch_green");
    wait();
    ASSERT_EQ(reader.highlights().size(), 1);
    // The same id shows that the highlight was kept and updated, not removed and created again.
    EXPECT_EQ(reader.highlights().first().id, first.id);
    EXPECT_GT(reader.highlights().first().updatedAt, first.updatedAt);
    ASSERT_TRUE(longPress(1));
    click("swatch_pink");
    wait();
    ASSERT_EQ(reader.highlights().size(), 1);
    EXPECT_EQ(reader.highlights().first().color, HighlightColor::pink);

    // The first paragraph has none; the second's goes with its button.
    ASSERT_TRUE(longPress(0));
    EXPECT_FALSE(ui->find(u"removeHighlight"_qs));
    ui->key(Qt::Key_Escape);
    ASSERT_TRUE(longPress(1));
    click("removeHighlight");
    wait();
    EXPECT_TRUE(reader.highlights().isEmpty());
}

TEST_F(ReaderSheetsTest, BookmarkListenAndCopyActDoOneThingAndClose)
{
    openStored(u"Premier paragraphe.\n\nSecond paragraphe."_qs);
    ReaderController& reader = app->readerController();

    ASSERT_TRUE(longPress(1));
    clickLabelled(u"Poser un marque-page"_qs);
    wait();
    ASSERT_EQ(reader.bookmarks().size(), 1);
    EXPECT_EQ(reader.bookmarks().first().startOffset, 21);
    // The same entry now carries the opposite label, since the paragraph already has a bookmark.
    ASSERT_TRUE(longPress(1));
    clickLabelled(u"Retirer le marque-page"_qs);
    wait();
    EXPECT_TRUE(reader.bookmarks().isEmpty());

    ASSERT_TRUE(longPress(1));
    clickLabelled(u"Écouter à partir d’ici"_qs);
    wait(400);
    // Listening from a paragraph starts at its first character, not at the place of the click.
    EXPECT_EQ(app->player().position(), 21);

    ASSERT_TRUE(longPress(0));
    clickLabelled(u"Copier le paragraphe"_qs);
    wait(400);
    EXPECT_FALSE(ui->findPopup(u"paragraphActionsSheet"_qs));
    EXPECT_EQ(snackMessage(), u"Paragraphe copié."_qs);
    // The clipboard holds the paragraph alone, without the blank line that separates it from the
    // next.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Premier paragraphe."_qs);
}

TEST_F(ReaderSheetsTest, ABlankNoteStoresNothingAndAnEditToSpacesKeepsAnEmptyBody)
{
    openStored(u"Premier paragraphe.\n\nSecond paragraphe."_qs);
    ReaderController& reader = app->readerController();

    ASSERT_TRUE(longPress(0));
    clickLabelled(u"Ajouter une note"_qs);
    ASSERT_TRUE(popup("noteEditor"));
    EXPECT_EQ(ui->findPopup(u"noteEditor"_qs)->property("title").toString(), u"Nouvelle note"_qs);
    EXPECT_EQ(ui->text(u"noteQuote"_qs), u"Premier paragraphe."_qs);
    type(u"   "_qs);
    click("saveButton");
    wait(400);
    // A new note of spaces counts as blank and is dropped. The paragraph sheet stays open below,
    // whereas a saved note closes both.
    EXPECT_TRUE(reader.notes().isEmpty());
    EXPECT_TRUE(ui->findPopup(u"paragraphActionsSheet"_qs));

    // Escape closes the dialog alone.
    clickLabelled(u"Ajouter une note"_qs);
    ASSERT_TRUE(popup("noteEditor"));
    ui->key(Qt::Key_Escape);
    wait(400);
    EXPECT_FALSE(ui->findPopup(u"noteEditor"_qs));
    EXPECT_TRUE(ui->findPopup(u"paragraphActionsSheet"_qs));

    clickLabelled(u"Ajouter une note"_qs);
    ASSERT_TRUE(popup("noteEditor"));
    type(u"  À retenir  "_qs);
    click("saveButton");
    wait(400);
    ASSERT_EQ(reader.notes().size(), 1);
    // The spaces around the text are trimmed and those inside it are kept.
    EXPECT_EQ(reader.notes().first().body, u"À retenir"_qs);
    EXPECT_FALSE(ui->findPopup(u"paragraphActionsSheet"_qs));

    // A long press on the note's tile edits it; spaces leave it with an empty body.
    openMenuEntry(u"Marques et notes"_qs);
    ASSERT_TRUE(popup("annotationsSheet"));
    click("notesTab");
    wait(200);
    QQuickItem* tile = ui->find(u"markTile"_qs);
    ASSERT_TRUE(tile);
    tile->forceActiveFocus();
    // The menu key on a focused tile does the same as a long press, so no timed mouse press is
    // needed.
    ui->key(Qt::Key_Menu);
    ASSERT_TRUE(popup("noteEditor"));
    EXPECT_EQ(ui->findPopup(u"noteEditor"_qs)->property("title").toString(), u"Modifier la note"_qs);
    QQuickItem* field = ui->find(u"noteField"_qs);
    ASSERT_TRUE(field);
    // Set on the field directly so that the old body is replaced; typed characters would be added
    // to it.
    field->setProperty("text", u"    "_qs);
    click("saveButton");
    wait(400);
    // Unlike a new blank note, an existing one survives the edit, since its place and quote are
    // still of use.
    ASSERT_EQ(reader.notes().size(), 1);
    EXPECT_EQ(reader.notes().first().body, QString());
}

TEST_F(ReaderSheetsTest, TheTabsCountEachKindAndASwipedNoteLeavesItsTab)
{
    openStored(u"Un.\n\nDeux.\n\nTrois.\n\nQuatre."_qs);
    ReaderController& reader = app->readerController();
    // The paragraphs start at 0, 5 and 12: "Un." and "Deux." have 3 and 5 characters, and each
    // blank line adds two.
    reader.toggleBookmarkAt(0, 0, u"Un."_qs);
    reader.toggleBookmarkAt(0, 5, u"Deux."_qs);
    reader.toggleBookmarkAt(0, 12, u"Trois."_qs);
    reader.addNoteOn(u"<i>première</i>"_qs, 0, 0, 3, u"Un."_qs);
    reader.addNoteOn(u"seconde"_qs, 0, 5, 10, u"Deux."_qs);

    openMenuEntry(u"Marques et notes"_qs);
    ASSERT_TRUE(popup("annotationsSheet"));
    EXPECT_EQ(ui->text(u"bookmarksTab"_qs), u"Marque-pages (3)"_qs);
    EXPECT_EQ(ui->text(u"highlightsTab"_qs), u"Surlignages (0)"_qs);
    EXPECT_EQ(ui->text(u"notesTab"_qs), u"Notes (2)"_qs);

    click("highlightsTab");
    wait(200);
    ASSERT_TRUE(ui->find(u"markListEmpty"_qs));
    EXPECT_EQ(ui->find(u"markListEmpty"_qs)->property("title").toString(), u"Aucun surlignage"_qs);

    click("notesTab");
    wait(200);
    // The notes come in the order of their place in the text, so the first tile is the one with
    // the markup.
    QList<QQuickItem*> tiles = ui->findAll(u"markTile"_qs);
    ASSERT_EQ(tiles.size(), 2);
    QQuickItem* body = QuickDriver::findIn(tiles[0], u"markBody"_qs);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->property("text").toString(), u"<i>première</i>"_qs);
    EXPECT_EQ(body->property("textFormat").toInt(), int(Qt::PlainText));

    // A drag over four fifths of the width to the left is far enough to count as a removal and not
    // as a slip.
    ui->drag(tiles[0], -tiles[0]->width() * 0.8);
    wait(800);
    EXPECT_EQ(ui->text(u"notesTab"_qs), u"Notes (1)"_qs);
    ASSERT_EQ(reader.notes().size(), 1);
    EXPECT_EQ(reader.notes().first().body, u"seconde"_qs);

    // Delete on a focused tile removes it too.
    tiles = ui->findAll(u"markTile"_qs);
    // The tiles are fetched again because the removal has changed the list and the earlier
    // pointers may no longer be valid.
    ASSERT_EQ(tiles.size(), 1);
    tiles[0]->forceActiveFocus();
    ui->key(Qt::Key_Delete);
    wait(800);
    EXPECT_EQ(ui->text(u"notesTab"_qs), u"Notes (0)"_qs);
    EXPECT_EQ(ui->find(u"markListEmpty"_qs)->property("title").toString(), u"Aucune note"_qs);

    // A tap on a bookmark closes the sheet and moves the reading to it.
    click("bookmarksTab");
    wait(200);
    tiles = ui->findAll(u"markTile"_qs);
    ASSERT_EQ(tiles.size(), 3);
    ui->click(tiles[2]);
    wait(400);
    EXPECT_FALSE(ui->findPopup(u"annotationsSheet"_qs));
    // The third bookmark was set at 12, where "Trois." begins.
    EXPECT_EQ(app->player().position(), 12);
}

namespace {

// Three occurrences of "mot", and white space the removal must leave alone elsewhere.
const QString spacedText = u"Alpha  beta\tgamma.\n\n\nUn mot ici. Encore un mot là, et mot.\n\nFin\t\tdu  texte."_qs;

} // namespace

TEST_F(ReaderSheetsTest, TickedHitsAreRemovedTidyingOnlyTheSeamsAndThePlayerReopensIdle)
{
    const QString id = openStored(spacedText);
    // Stored after the player had opened the text, so it takes effect when the document is opened
    // again after the removal. Offset 5 lies before the first hit, so no removed passage shifts
    // it.
    app->libraryRepository().savePosition(id, {5, 0, {}});
    // The removal is made while the player is reading, which shows that reopening also ends the
    // speech.
    app->player().requestPlay();
    wait();

    click("playerSearch");
    ASSERT_TRUE(popup("searchSheet"));
    type(u"mot"_qs);
    EXPECT_EQ(ui->text(u"searchSummary"_qs), u"3 occurrences."_qs);
    // Ticking belongs to the removal mode, so its button is absent while the sheet is used for
    // searching.
    EXPECT_FALSE(ui->find(u"toggleAllButton"_qs));
    click("searchModeButton");
    wait();
    EXPECT_EQ(ui->findPopup(u"searchSheet"_qs)->property("title").toString(), u"Retirer des passages"_qs);
    EXPECT_EQ(ui->text(u"searchSummary"_qs), u"Aucune occurrence cochée."_qs);
    EXPECT_FALSE(ui->find(u"removeButton"_qs)->isEnabled());

    click("toggleAllButton");
    wait();
    EXPECT_EQ(ui->text(u"toggleAllButton"_qs), u"Tout décocher"_qs);
    EXPECT_EQ(ui->text(u"searchSummary"_qs), u"3 sur 3 cochées."_qs);
    EXPECT_EQ(ui->text(u"removeButton"_qs), u"Retirer (3)"_qs);
    click("removeButton");
    ASSERT_TRUE(popup("dialog"));
    EXPECT_EQ(ui->text(u"dialogTitle"_qs), u"Retirer 3 passages ?"_qs);
    click("confirmButton");
    wait(600);

    // One space goes with each hit: "Un mot ici" becomes "Un ici", and "et mot." becomes "et."
    // with no space before the full stop. The double spaces, the tabs and the three line breaks
    // elsewhere are unchanged.
    EXPECT_EQ(storedText(id), u"Alpha  beta\tgamma.\n\n\nUn ici. Encore un là, et.\n\nFin\t\tdu  texte."_qs);
    EXPECT_FALSE(ui->findPopup(u"searchSheet"_qs));
    EXPECT_EQ(snackMessage(), u"3 passages retirés."_qs);
    EXPECT_EQ(app->player().text(), storedText(id));
    EXPECT_EQ(app->player().statusName(), u"idle"_qs);
    EXPECT_EQ(app->player().position(), 5);
    // The old hits point into the former text, so the query is dropped with them.
    EXPECT_TRUE(app->readerController().query().isEmpty());

    click("playerSearch");
    ASSERT_TRUE(popup("searchSheet"));
    EXPECT_EQ(ui->text(u"searchField"_qs), QString());
    EXPECT_EQ(ui->find(u"searchEmpty"_qs)->property("title").toString(), u"Que cherchez-vous ?"_qs);
}

TEST_F(ReaderSheetsTest, OnePassageIsCountedInTheSingularAndAHitTappedMovesTheReading)
{
    const QString id = openStored(spacedText);
    click("playerSearch");
    ASSERT_TRUE(popup("searchSheet"));
    type(u"ici"_qs);
    EXPECT_EQ(ui->text(u"searchSummary"_qs), u"1 occurrence."_qs);
    QQuickItem* snippet = ui->find(u"hitSnippet"_qs);
    ASSERT_TRUE(snippet);
    EXPECT_TRUE(snippet->property("text").toString().contains(u"<b><font color="_qs));

    // In search mode a tap selects the hit, moves the reading there and closes the sheet.
    ui->click(ui->find(u"hitTile"_qs));
    wait(400);
    EXPECT_FALSE(ui->findPopup(u"searchSheet"_qs));
    // The word starts at offset 28, after the first line, three line breaks and "Un mot ".
    EXPECT_EQ(app->player().position(), spacedText.indexOf(u"ici"_qs));
    click("playerSearch");
    ASSERT_TRUE(popup("searchSheet"));
    // Choosing a hit closes the sheet but keeps the query, so the reader can go on from the
    // current hit. A removal clears it instead.
    EXPECT_EQ(ui->text(u"searchField"_qs), u"ici"_qs);
    EXPECT_TRUE(ui->find(u"hitTile"_qs)->property("current").toBool());

    click("searchModeButton");
    wait();
    // In removal mode the same tap ticks the hit; the sheet stays open and the reading does not
    // move.
    ui->click(ui->find(u"hitTile"_qs));
    wait();
    EXPECT_EQ(ui->text(u"searchSummary"_qs), u"1 sur 1 cochée."_qs);
    click("removeButton");
    ASSERT_TRUE(popup("dialog"));
    EXPECT_EQ(ui->text(u"dialogTitle"_qs), u"Retirer 1 passage ?"_qs);
    click("confirmButton");
    wait(600);
    EXPECT_EQ(snackMessage(), u"1 passage retiré."_qs);
    EXPECT_FALSE(storedText(id).contains(u"ici"_qs));
}

TEST_F(ReaderSheetsTest, RemovingTheWholeTextFailsAndLeavesEverythingAsItWas)
{
    // The hit covers the whole document, so its removal would leave an empty text, which is
    // refused.
    const QString id = openStored(u"seul"_qs);
    click("playerSearch");
    ASSERT_TRUE(popup("searchSheet"));
    type(u"seul"_qs);
    click("searchModeButton");
    wait();
    click("toggleAllButton");
    wait();
    click("removeButton");
    ASSERT_TRUE(popup("dialog"));
    click("confirmButton");
    wait(600);

    EXPECT_EQ(snackMessage(), u"Ce fichier ne contient aucun texte lisible"_qs);
    // The tone is checked besides the message because a removal that works also ends in a snack.
    EXPECT_EQ(snacks()->toneName(), u"error"_qs);
    EXPECT_EQ(storedText(id), u"seul"_qs);
    EXPECT_EQ(app->player().text(), u"seul"_qs);
    // After the failure the sheet, the ticks and the query are still there, so the reader can
    // change the choice and try again.
    ASSERT_TRUE(ui->findPopup(u"searchSheet"_qs));
    EXPECT_EQ(ui->text(u"searchSummary"_qs), u"1 sur 1 cochée."_qs);
    EXPECT_TRUE(ui->find(u"removeButton"_qs)->isEnabled());
    EXPECT_EQ(app->readerController().query(), u"seul"_qs);

    // The clear button empties the search: the mode button and the footer go, the mode stays.
    click("clearSearch");
    wait();
    EXPECT_EQ(ui->text(u"searchField"_qs), QString());
    EXPECT_TRUE(app->readerController().query().isEmpty());
    EXPECT_EQ(ui->text(u"searchSummary"_qs), u"Recherche insensible aux accents et aux majuscules."_qs);
    EXPECT_FALSE(ui->find(u"searchModeButton"_qs));
    EXPECT_FALSE(ui->find(u"removeButton"_qs));
    EXPECT_EQ(ui->findPopup(u"searchSheet"_qs)->property("title").toString(), u"Retirer des passages"_qs);

    // Cancelled or confirmed, Escape on the sheet keeps the player.
    ui->key(Qt::Key_Escape);
    wait(400);
    EXPECT_FALSE(ui->findPopup(u"searchSheet"_qs));
    EXPECT_TRUE(ui->find(u"playerScreen"_qs));
}

TEST_F(ReaderSheetsTest, TheComfortSheetWritesOnlyRealChangesAndTheThemeOutlivesARestart)
{
    openStored(u"Un texte."_qs);
    const QString preferences = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Describes the preference files by name, modification time and size. Two equal results mean
    // that none was written in between.
    const auto stamp = [&] {
        QStringList entries;
        for (const QFileInfo& file : QDir(preferences).entryInfoList(QDir::Files))
            entries << file.fileName() + QString::number(file.lastModified().toMSecsSinceEpoch()) +
                           QString::number(file.size());
        return entries;
    };
    const QStringList before = stamp();

    openMenuEntry(u"Confort de lecture"_qs);
    ASSERT_TRUE(popup("comfortSheet"));
    QQuickItem* scale = ui->find(u"textScaleSlider"_qs);
    ASSERT_TRUE(scale);
    EXPECT_EQ(QuickDriver::findIn(scale, u"sliderValue"_qs)->property("text").toString(), u"100 %"_qs);
    // Real time has to pass here, or a rewrite within the same millisecond with the same size
    // would leave the stamp unchanged.
    QTest::qWait(20);
    clickLabelled(u"Réinitialiser"_qs);
    wait();
    // The settings already have their default values, so the reset has nothing to write.
    EXPECT_EQ(stamp(), before);

    // Each step is sent; twelve reach the far end.
    QQuickItem* slider = QuickDriver::findIn(scale, u"comfortSlider"_qs);
    ASSERT_TRUE(slider);
    slider->forceActiveFocus();
    ui->key(Qt::Key_Right);
    wait();
    EXPECT_DOUBLE_EQ(app->readerController().settings().textScale, 1.1);
    for (int i = 0; i < 12; ++i)
        ui->key(Qt::Key_Right);
    wait();
    // Nine further steps of 0.1 lead from 1.1 to 2.0; the remaining ones are held at that upper
    // end.
    EXPECT_DOUBLE_EQ(app->readerController().settings().textScale, 2.0);
    EXPECT_EQ(QuickDriver::findIn(scale, u"sliderValue"_qs)->property("text").toString(), u"200 %"_qs);

    // Below the fold: the keyboard brings it into view.
    ui->find(u"justifySwitch"_qs)->forceActiveFocus();
    ui->key(Qt::Key_Space);
    wait();
    EXPECT_TRUE(app->readerController().settings().justify);

    QQuickItem* themes = ui->find(u"themeChips"_qs);
    ui->click(QuickDriver::findIn(themes, u"chip_sepia"_qs));
    wait();
    EXPECT_EQ(app->appearanceController().modeName(), u"sepia"_qs);
    clickLabelled(u"Réinitialiser"_qs);
    wait();
    // The reset covers the reader's settings, such as the scale below, but the theme belongs to
    // the appearance controller and is kept.
    EXPECT_EQ(app->appearanceController().modeName(), u"sepia"_qs);
    EXPECT_DOUBLE_EQ(app->readerController().settings().textScale, 1.0);

    restart();
    // The application is new, so the theme can only have come from storage.
    EXPECT_EQ(app->appearanceController().modeName(), u"sepia"_qs);
}

TEST_F(ReaderSheetsTest, OneChapterIsNotDividedAndItsBarFillsPastTheEnd)
{
    const QString id = openStored(u"Un texte sans titre de chapitre."_qs);
    // A chapter edited by hand that ends before the text does.
    app->libraryRepository().saveChapters(id, {{0, u"Début"_qs, 0, 10, true}});
    // The player still holds the chapters from the first opening, so the document is opened again
    // to take up the edited one.
    openAgain(id);
    click("playerChapters");
    ASSERT_TRUE(popup("chapterSheet"));
    EXPECT_EQ(ui->text(u"sheetSubtitle"_qs), u"Ce document n’est pas découpé en chapitres."_qs);
    ASSERT_EQ(ui->findAll(u"chapterTile"_qs).size(), 1);
    QQuickItem* bar = ui->find(u"chapterProgress"_qs);
    ASSERT_TRUE(bar);
    // At position 0 nothing of the chapter has been read.
    EXPECT_DOUBLE_EQ(bar->property("value").toDouble(), 0.0);
    ui->key(Qt::Key_Escape);
    wait(400);
    EXPECT_TRUE(ui->find(u"playerScreen"_qs));

    app->player().requestSeek(20);
    wait();
    click("playerChapters");
    ASSERT_TRUE(popup("chapterSheet"));
    // Position 20 lies beyond the chapter's end at 10. The plain ratio would be 2, so the bar's
    // value is limited to 1.
    EXPECT_DOUBLE_EQ(ui->find(u"chapterProgress"_qs)->property("value").toDouble(), 1.0);
}

TEST_F(ReaderSheetsTest, ATappedChapterMovesToItsStartStillSpeaking)
{
    const QString text = u"Premier chapitre ici.\n\nSecond chapitre là.\n\nTroisième et dernier."_qs;
    const QString id = openStored(text);
    // The chapters start at 0, 23 and 44. Each ends where the next begins and the last at the end
    // of the text, so there is neither a gap nor an overlap.
    const qint64 second = text.indexOf(u"Second"_qs);
    const qint64 third = text.indexOf(u"Troisième"_qs);
    app->libraryRepository().saveChapters(id, {{0, u"Début"_qs, 0, second, true},
                                               {1, u"Milieu"_qs, second, third, true},
                                               {2, u"<b>Fin</b>"_qs, third, text.size(), true}});
    openAgain(id);
    // The reading has to be under way before the tap, since the test is about speech going on
    // after the move.
    app->player().requestPlay();
    wait();
    ASSERT_EQ(app->player().statusName(), u"playing"_qs);

    click("playerChapters");
    ASSERT_TRUE(popup("chapterSheet"));
    EXPECT_EQ(ui->text(u"sheetSubtitle"_qs), u"3 chapitres"_qs);
    const QList<QQuickItem*> tiles = ui->findAll(u"chapterTile"_qs);
    ASSERT_EQ(tiles.size(), 3);
    QQuickItem* title = QuickDriver::findIn(tiles[2], u"chapterTitle"_qs);
    EXPECT_EQ(title->property("text").toString(), u"<b>Fin</b>"_qs);
    // Chapter titles can hold any characters, so markup in them is shown as written.
    EXPECT_EQ(title->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_TRUE(QuickDriver::findIn(tiles[1], u"chapterLength"_qs));

    ui->click(tiles[1]);
    wait(400);
    EXPECT_FALSE(ui->findPopup(u"chapterSheet"_qs));
    EXPECT_EQ(app->player().position(), second);
    // Moving to another chapter restarts the speech from there instead of leaving the player
    // paused.
    EXPECT_EQ(app->player().statusName(), u"playing"_qs);
}
