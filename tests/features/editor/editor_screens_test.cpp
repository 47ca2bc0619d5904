/*
 * Drives the chapter and text editors through the real application window with clicks and keys,
 * then checks the outcome both on screen and in the library. A test imports a text, pushes an
 * editor's route on top of another page, edits, and leaves by one of the ways back, so that
 * asking, storing and reloading are seen end to end. The helpers that push, click or type settle
 * the window before they return, so the next check reads a finished state.
 */
#include "app.h"
#include "app_view.h"
#include "core/utils/clock.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/player/player_controller.h"
#include "router/app_router.h"
#include "router/app_routes.h"
#include "support/quick_driver.h"
#include "support/run_task.h"
#include "support/warning_collector.h"
#include "support/quiet_app_view.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <optional>

// A statically linked QML plugin has to be named in the executable, or the linker may drop it and
// its types would be unknown to the engine.
Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;
using test::QuickDriver;
using test::runTask;

namespace {

// A text long enough for its three headings to make three chapters.
QString book()
{
    // Each round gives a heading of 12 characters with its blank line, 70 × 22 = 1540 of prose and
    // 2 line ends: 1554 characters, 4662 for the three.
    QString text;
    for (int i = 1; i <= 3; ++i)
        text +=
            u"Chapitre "_qs + QString::number(i) + u"\n\n"_qs + u"Du texte qui raconte. "_qs.repeated(70) + u"\n\n"_qs;
    return text;
}

// The editors on their routes in the real application window, over a speech engine of its own.
class EditorScreensTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_view = test::createQuietAppView();
        ASSERT_TRUE(m_view && m_view->app());
        // Done before the first navigation, so that the router meets a finished onboarding and
        // /home can be the page under each editor.
        app().preferences().markOnboardingCompleted();
        m_view->window()->resize(1000, 800);
        m_view->window()->show();
        // Key events go to the focus item of the active window, so typing has to wait for this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_view->window()));
        app().router().go(u"/home"_qs);
        m_driver.emplace(m_view->window());
        QuickDriver::settle(200);
    }

    void TearDown() override
    {
        // The driver works on the view's window and goes first. The warnings are read last, so
        // that those raised while the view is torn down count too.
        m_driver.reset();
        m_view.reset();
        EXPECT_TRUE(m_warnings.warnings().isEmpty()) << m_warnings.report();
    }

    LirafonApp& app() { return *m_view->app(); }
    const QuickDriver& ui() const { return *m_driver; }
    QString location() { return app().router().location(); }

    QString import(const QString& text, const QString& title)
    {
        // Any outcome but an imported document makes std::get throw, which fails the test here
        // rather than later on an empty id.
        const ImportOutcome outcome = runTask(app().libraryRepository().importPastedText(text, title));
        return std::get<ImportedDocument>(outcome).document.id;
    }

    void openInPlayer(const QString& id)
    {
        PlayerController& player = app().player();
        // Two tasks in a row: the inner one reads the document from the library, the outer one
        // hands it to the player.
        runTask(player.open(runTask(app().libraryRepository().open(id))));
    }

    void push(const QString& path)
    {
        // A push keeps the current page underneath, and that is where the tests expect to land
        // after leaving an editor.
        app().router().push(path);
        QuickDriver::settle(500);
    }

    void click(const char* objectName, int which = 0)
    {
        const QList<QQuickItem*> found = ui().findAll(QString::fromLatin1(objectName));
        // A failed assertion leaves only this helper; the calling test runs on. The index counts
        // from 0, so one item found is enough for 0 but not for 1.
        ASSERT_GT(found.size(), which) << objectName;
        ui().click(found[which]);
        QuickDriver::settle();
    }

    // The confirmation shown, or none.
    QString question() const
    {
        // Without a popup the result is an empty string, which the tests compare with QString() to
        // say that nothing was asked.
        QObject* dialog = ui().findPopup(u"dialog"_qs);
        return dialog ? dialog->property("title").toString() : QString();
    }

    void typeAtEnd(const QString& text)
    {
        click("sectionField");
        // The click gives the field the focus but puts the cursor where it landed; Ctrl+End moves
        // it behind the last character.
        ui().key(Qt::Key_End, Qt::ControlModifier);
        // Keys are sent as Latin-1, where a character outside that set turns into 0, so pass only
        // Latin-1 text.
        for (const QChar c : text)
            QTest::keyClick(m_view->window(), c.toLatin1());
        QuickDriver::settle(100);
    }

    QString fieldText() const { return ui().text(u"sectionField"_qs); }
    bool saveShown() const { return ui().find(u"saveButton"_qs) != nullptr; }

    // Declared before the view, so it is already collecting when SetUp builds the view and is
    // destroyed after it.
    test::WarningCollector m_warnings;
    std::unique_ptr<AppView> m_view;
    std::optional<QuickDriver> m_driver;
};

} // namespace

TEST_F(EditorScreensTest, LeavingTheChapterEditorWithUnsavedEditsAsks)
{
    const QString id = import(book(), u"Livre"_qs);
    push(AppRoutes::chapterEditor(id));
    ASSERT_EQ(ui().findAll(u"chapterCard"_qs).size(), 3);
    EXPECT_FALSE(ui().find(u"mergeButton"_qs)->isEnabled()); // the first card's
    EXPECT_FALSE(saveShown());

    // Index 1 is the second card, the first one with a chapter before it to merge into: three
    // cards become two.
    click("mergeButton", 1);
    EXPECT_EQ(ui().findAll(u"chapterCard"_qs).size(), 2);
    ASSERT_TRUE(saveShown());

    ui().key(Qt::Key_Escape);
    QuickDriver::settle();
    ASSERT_EQ(question(), u"Abandonner les corrections ?"_qs);
    click("cancelButton");
    EXPECT_EQ(question(), QString());
    EXPECT_EQ(location(), AppRoutes::chapterEditor(id));
    EXPECT_TRUE(saveShown());
    EXPECT_EQ(ui().findAll(u"chapterCard"_qs).size(), 2);

    // The mouse's back button asks too; dropping the edits leaves and stores nothing.
    QTest::mouseClick(m_view->window(), Qt::BackButton, Qt::NoModifier, QPoint(500, 400));
    QuickDriver::settle();
    ASSERT_EQ(question(), u"Abandonner les corrections ?"_qs);
    click("confirmButton");
    EXPECT_EQ(location(), u"/home"_qs);
    // Read again from the library: still three chapters, so the merge lived only in the dropped
    // editor.
    EXPECT_EQ(runTask(app().libraryRepository().open(id)).chapters.size(), 3);

    // Without edits, back leaves at once.
    push(AppRoutes::chapterEditor(id));
    ui().key(Qt::Key_Escape);
    QuickDriver::settle();
    EXPECT_EQ(question(), QString());
    EXPECT_EQ(location(), u"/home"_qs);
}

TEST_F(EditorScreensTest, TheTextEditorAsksBeforeDroppingEditsAndItsSaveReloadsThePlayer)
{
    const QString id = import(u"Un texte avec une fote.\nEt une suite."_qs, u"Court"_qs);
    openInPlayer(id);
    push(AppRoutes::textEditor(id));
    ASSERT_EQ(fieldText(), u"Un texte avec une fote.\nEt une suite."_qs);
    EXPECT_FALSE(saveShown());
    // A text this short makes a single chapter, which leaves nothing to pick.
    EXPECT_EQ(ui().find(u"sectionPicker"_qs), nullptr);

    typeAtEnd(u" Fin"_qs);
    ASSERT_TRUE(saveShown());
    // Alt+Left is another way back, and has to ask just as Escape does.
    ui().key(Qt::Key_Left, Qt::AltModifier);
    QuickDriver::settle();
    ASSERT_EQ(question(), u"Abandonner les corrections ?"_qs);
    click("cancelButton");
    EXPECT_EQ(location(), AppRoutes::textEditor(id));
    EXPECT_EQ(fieldText(), u"Un texte avec une fote.\nEt une suite. Fin"_qs);

    click("saveButton");
    EXPECT_FALSE(saveShown());
    const QString saved = u"Un texte avec une fote.\nEt une suite. Fin"_qs;
    EXPECT_EQ(runTask(app().libraryRepository().open(id)).text, saved);
    ASSERT_TRUE(app().player().content());
    // The player opened the document before the edit, so it can only hold the new text if the save
    // reloaded it.
    EXPECT_EQ(app().player().content()->text, saved);

    // The app bar's back leaves a clean editor at once.
    click("backButton");
    EXPECT_EQ(location(), u"/home"_qs);

    // A player holding another document is left alone.
    const QString other = import(u"Un autre document."_qs, u"Autre"_qs);
    openInPlayer(other);
    // The editor is on the first document while the player holds the second; the save must change
    // the one and not the other.
    push(AppRoutes::textEditor(id));
    typeAtEnd(u"!"_qs);
    click("saveButton");
    EXPECT_EQ(runTask(app().libraryRepository().open(id)).text, saved + u"!"_qs);
    EXPECT_EQ(app().player().content()->document.id, other);
}

TEST_F(EditorScreensTest, ThePlayersMenuOpensBothEditorsOnItsDocument)
{
    const QString id = import(book(), u"Livre"_qs);
    openInPlayer(id);
    push(u"/player"_qs);

    struct Entry
    {
        QString label;
        QString path;
        const char* shown; // an item of the loaded editor
    };
    // The shown item tells that the document was loaded, not just that the route changed: the
    // picker needs several chapters, the card at least one.
    for (const Entry& entry : {Entry{u"Corriger le texte"_qs, AppRoutes::textEditor(id), "sectionPicker"},
                               Entry{u"Attribuer les chapitres"_qs, AppRoutes::chapterEditor(id), "chapterCard"}}) {
        SCOPED_TRACE(entry.label.toStdString());
        click("playerMore");
        QQuickItem* row = ui().findByText(entry.label);
        ASSERT_TRUE(row);
        ui().click(row);
        QuickDriver::settle(500);
        EXPECT_EQ(location(), entry.path);
        EXPECT_TRUE(ui().find(QString::fromLatin1(entry.shown)));

        // Back to the player, whose menu the next round opens again.
        click("backButton");
        EXPECT_EQ(location(), u"/player"_qs);
    }
}

TEST_F(EditorScreensTest, AnIdThatIsNoStoredDocumentShowsTheErrorView)
{
    for (const QString& path : {AppRoutes::chapterEditor(u"abc"_qs), AppRoutes::textEditor(u"zz-404"_qs)}) {
        SCOPED_TRACE(path.toStdString());
        push(path);
        // The route's last part tells which editor was pushed, as each names its failure view
        // differently.
        QQuickItem* failure =
            ui().find(path.endsWith(u"texte"_qs) ? u"textEditorFailure"_qs : u"chapterEditorFailure"_qs);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->property("title").toString(), u"Ce document n’est plus disponible"_qs);
        EXPECT_EQ(ui().find(u"retryButton"_qs), nullptr); // not a failure a retry mends
        // Leaves the failed editor, so that the next round finds no view of this one.
        app().router().pop();
        QuickDriver::settle(300);
    }
}
