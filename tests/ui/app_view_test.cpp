#include "app.h"
#include "app_view.h"
#include "core/theme/theme_controller.h"
#include "core/utils/clock.h"
#include "data/local/file_store.h"
#include "data/repositories/device_library_repository.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/storage_repository.h"
#include "data/services/preferences_service.h"
#include "features/files/files_controller.h"
#include "features/library/library_controller.h"
#include "features/shell/dialog_broker.h"
#include "router/app_router.h"
#include "router/route_table.h"
#include "support/file_helpers.h"
#include "support/quick_driver.h"
#include "support/quiet_app_view.h"
#include "support/run_task.h"

#include "core/widgets/svg_icon.h"
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;

namespace {

// Collects every warning the views print while a test runs.
class WarningCollector
{
public:
    WarningCollector() { previous = qInstallMessageHandler(&WarningCollector::handle); }
    ~WarningCollector() { qInstallMessageHandler(previous); }
    static QStringList& warnings()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings().append(message);
    }
    QtMessageHandler previous;
};

// A plain wait: these tests also navigate while pages are still coming in.
void settle(int ms = 50)
{
    QTest::qWait(ms);
}

// Walks the visual tree, which is where the stacks put their pages.
QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QQuickItem* findVisible(QQuickWindow* window, const char* objectName)
{
    QQuickItem* item = findItem(window->contentItem(), QString::fromLatin1(objectName));
    return item && item->isVisible() ? item : nullptr;
}

} // namespace

class AppViewTest : public ::testing::Test
{
protected:
    void SetUp() override { WarningCollector::warnings().clear(); }

    // The application over a speech engine of its own: the tests hear nothing.
    static std::unique_ptr<AppView> create() { return test::createQuietAppView(); }

    // The same, its window shown at 1280 × 720.
    std::unique_ptr<AppView> open()
    {
        auto view = create();
        EXPECT_TRUE(view) << WarningCollector::warnings().join(u'\n').toStdString();
        if (view) {
            view->window()->resize(1280, 720);
            view->window()->show();
            settle();
        }
        return view;
    }

    // The preferences the next start reads.
    static void storePreferences(const char* json)
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(folder);
        test::writeFile(folder + u"/preferences.json"_qs, json);
    }

    WarningCollector m_collector;
};

TEST_F(AppViewTest, AFirstStartShowsTheOnboardingAndFinishingItOpensHomeAfterARestart)
{
    {
        auto view = open();
        ASSERT_TRUE(view && view->app());
        AppRouter* router = &view->app()->router();
        EXPECT_EQ(router->location(), u"/onboarding"_qs);
        router->go(u"/player"_qs);
        EXPECT_EQ(router->location(), u"/onboarding"_qs);

        ASSERT_TRUE(findVisible(view->window(), "nextButton"));
        QQuickItem* skip = findVisible(view->window(), "skipButton");
        ASSERT_TRUE(skip);
        QMetaObject::invokeMethod(skip, "clicked");
        settle();
        EXPECT_EQ(router->location(), u"/home"_qs);
        EXPECT_TRUE(view->app()->preferences().hasCompletedOnboarding());
    }
    auto restarted = open();
    ASSERT_TRUE(restarted && restarted->app());
    EXPECT_EQ(restarted->app()->router().location(), u"/home"_qs);
    EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join(u'\n').toStdString();
}

TEST_F(AppViewTest, TheRailReplacesTheBarFrom840Pixels)
{
    auto view = open();
    ASSERT_TRUE(view && view->app());
    view->app()->preferences().markOnboardingCompleted();
    view->app()->router().go(u"/home"_qs);
    view->window()->resize(839, 700);
    settle();
    EXPECT_TRUE(findVisible(view->window(), "navigationBar"));
    EXPECT_FALSE(findVisible(view->window(), "navigationRail"));
    view->window()->resize(840, 700);
    settle();
    EXPECT_FALSE(findVisible(view->window(), "navigationBar"));
    EXPECT_TRUE(findVisible(view->window(), "navigationRail"));
}

TEST_F(AppViewTest, EveryRouteOpensWithoutAWarning)
{
    auto view = open();
    ASSERT_TRUE(view && view->app());
    view->app()->preferences().markOnboardingCompleted();
    AppRouter* router = &view->app()->router();
    for (const RouteDefinition& route : routeTable()) {
        const QString path = QString(route.pattern).replace(u":id"_qs, u"abc"_qs);
        router->go(path);
        settle(30);
        router->push(u"/player"_qs);
        settle(30);
        router->pop();
        settle(30);
    }
    for (int tab = 0; tab < branchCount; ++tab) {
        router->selectTab(tab);
        settle(30);
    }
    router->go(u"/nowhere"_qs);
    settle(30);
    EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join(u'\n').toStdString();
}

// Icons name their left-to-right direction and the icon turns round in a mirrored layout: a
// screen that also picked the opposite icon for Arabic showed its back arrow pointing forward.
TEST_F(AppViewTest, InArabicTheBackArrowsPointBackwards)
{
    storePreferences(R"({"onboarding_completed":true,"language":"ar"})");
    auto view = open();
    ASSERT_TRUE(view && view->app());
    const std::pair<const char*, const char*> screens[] = {{"/coller", "backButton"}, {"/scan", "scanBackButton"}};
    for (const auto& [path, buttonName] : screens) {
        view->app()->router().go(QString::fromLatin1(path));
        settle();
        QQuickItem* button = findVisible(view->window(), buttonName);
        ASSERT_TRUE(button) << path;
        const QList<SvgIcon*> icons = button->findChildren<SvgIcon*>();
        ASSERT_EQ(icons.size(), 1) << path;
        EXPECT_EQ(icons.first()->name().toStdString(), "arrow_back") << path;
        EXPECT_TRUE(icons.first()->mirrored()) << path;
    }
}

TEST_F(AppViewTest, AnUnreadableDatabaseShowsTheStartupFailureAndStaysUntouched)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    const QByteArray garbage = QByteArray("not a database at all ").repeated(300);
    QFile file(folder + u"/lirafon.db"_qs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();

    auto view = open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->app());
    EXPECT_TRUE(findVisible(view->window(), "startupFailure"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
    EXPECT_FALSE(QFile::exists(folder + u"/lirafon.db-wal"_qs));
}

TEST_F(AppViewTest, EverySharedObjectIsMadeOnFirstUseAndReleasedWithTheView)
{
    auto view = open();
    ASSERT_TRUE(view && view->app());
    LirafonApp& app = *view->app();
    EXPECT_TRUE(app.libraryRepository().allDocuments().isEmpty());
    EXPECT_TRUE(app.deviceLibraryRepository().folders().isEmpty());
    EXPECT_EQ(&app.libraryRepository(), &app.libraryRepository());
    app.annotationRepository();
    app.learningRepository();
    app.speakingRepository();
    app.storageRepository();
    app.speechEngine();
    app.appearanceController();
    EXPECT_EQ(app.libraryController().documentCount(), 0);
    EXPECT_FALSE(app.filesController().hasFolders());
    app.filesActions();
    view.reset();
    EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join(u'\n').toStdString();
}

TEST_F(AppViewTest, TheFirstFrameShowsTheChosenThemeAndThePage)
{
    storePreferences(R"({"onboarding_completed":true,"theme_mode":"dark"})");

    auto view = create();
    ASSERT_TRUE(view && view->app());
    auto* theme = view->engine().singletonInstance<ThemeController*>(qmlTypeId("Lirafon", 1, 0, "Theme"));
    ASSERT_TRUE(theme);
    // No blend from the desktop's palette: the stored theme from the start.
    EXPECT_EQ(theme->palette(), AppPalette::dark());
    view->window()->resize(1280, 720);
    view->window()->show();
    const QImage first = view->window()->grabWindow();
    // The page background, and the rail already in place (no entrance from an empty window).
    EXPECT_EQ(first.pixelColor(640, 360), AppPalette::dark().background);
    EXPECT_EQ(first.pixelColor(4, 600), AppPalette::dark().surface);
    EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join(u'\n').toStdString();
}

// The dialog host is built by the first request (start-up does not wait for it), serves that
// request, and serves the next ones itself.
TEST_F(AppViewTest, TheSystemDialogsAreBuiltOnTheirFirstRequest)
{
    auto view = open();
    ASSERT_TRUE(view && view->app());
    view->app()->registerPlugin(QString::fromUtf16(DialogBroker::filePluginName));
    DialogBroker& broker = view->app()->dialogs();
    EXPECT_FALSE(view->window()->findChild<QObject*>(u"fileDialog"_qs));

    // Answers once the named dialog shows, with what it would have chosen.
    const auto answerWhenShown = [&](const QString& dialogName, const QString& path, bool& shown) {
        QTimer::singleShot(200, view->window(), [&, dialogName, path] {
            const QObject* dialog = view->window()->findChild<QObject*>(dialogName);
            shown = dialog && dialog->property("visible").toBool();
            broker.answer(QUrl::fromLocalFile(path));
        });
    };
    bool fileShown = false;
    answerWhenShown(u"fileDialog"_qs, u"/tmp/chosen.txt"_qs, fileShown);
    const QString fileTitle = u"Choisir un document à écouter"_qs;
    const QStringList extensions = {u"txt"_qs};
    EXPECT_EQ(test::runTask(broker.chooseFile(fileTitle, extensions)), u"/tmp/chosen.txt"_qs);
    EXPECT_TRUE(fileShown);

    bool folderShown = false;
    answerWhenShown(u"folderDialog"_qs, u"/tmp/chosen"_qs, folderShown);
    const QString folderTitle = u"Choisir un dossier"_qs;
    EXPECT_EQ(test::runTask(broker.chooseFolder(folderTitle)), u"/tmp/chosen"_qs);
    EXPECT_TRUE(folderShown);
    EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join(u'\n').toStdString();
}

namespace {

// The focus ring that a control shows inside itself, if it shows one.
QQuickItem* focusRingOf(QQuickItem* item)
{
    if (item->objectName() == u"focusRing"_qs && item->isVisible())
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* ring = focusRingOf(child))
            return ring;
    }
    return nullptr;
}

bool showsOnScreen(QQuickItem* item)
{
    for (QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0)
            return false;
    }
    return true;
}

// Whether the ring shows whole: inside the window and inside every clipping item round it.
bool showsWhole(QQuickItem* ring)
{
    const QRectF painted = ring->mapRectToScene(ring->boundingRect());
    for (QQuickItem* it = ring->parentItem(); it; it = it->parentItem()) {
        const bool isWindow = it == ring->window()->contentItem();
        if ((it->clip() || isWindow) && !it->mapRectToScene(it->boundingRect()).contains(painted))
            return false;
    }
    return true;
}

} // namespace

// Tab goes round the controls of the screen, each showing the whole ring where the focus is;
// none is an invisible stop. The onboarding, the home tab with the rail and with the bar, then
// every other tab.
TEST_F(AppViewTest, EveryTabStopShowsWhereTheFocusIs)
{
    auto view = open();
    ASSERT_TRUE(view && view->app());
    QQuickWindow* window = view->window();
    // Goes round once (until a stop comes again) and gives the number of stops.
    const auto tabRound = [&](const char* where) {
        QList<QQuickItem*> stops;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            settle(20);
            QQuickItem* focused = window->activeFocusItem();
            if (!focused) {
                ADD_FAILURE() << where << ": no focus";
                break;
            }
            if (stops.contains(focused))
                break;
            stops.append(focused);
            const std::string name = focused->objectName().toStdString();
            EXPECT_TRUE(showsOnScreen(focused)) << where << ": " << name;
            QQuickItem* ring = focusRingOf(focused);
            EXPECT_TRUE(ring) << where << ": " << name;
            EXPECT_TRUE(!ring || showsWhole(ring)) << where << ": " << name << "'s ring is cut";
        }
        return stops.size();
    };
    EXPECT_EQ(tabRound("onboarding"), 2);

    view->app()->preferences().markOnboardingCompleted();
    view->app()->router().go(u"/home"_qs);
    // Each round starts once the page is in and the window quiet.
    test::QuickDriver::settle(400);
    // The home screen's stops and the four destinations, the same with the rail as with the bar.
    const qsizetype homeStops = tabRound("rail");
    EXPECT_GT(homeStops, 4);
    for (const QString& tab : {u"/library"_qs, u"/learn"_qs, u"/speak"_qs}) {
        view->app()->router().go(tab);
        test::QuickDriver::settle(400);
        EXPECT_GT(tabRound(qPrintable(tab)), 4);
    }
    view->app()->router().go(u"/home"_qs);
    window->resize(600, 700);
    test::QuickDriver::settle(400);
    EXPECT_EQ(tabRound("bar"), homeStops);
    EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join(u'\n').toStdString();
}

TEST_F(AppViewTest, ThePointerBecomesAHandOverWhatCanBeClicked)
{
    auto view = open();
    ASSERT_TRUE(view && view->app());
    QQuickWindow* window = view->window();
    QQuickItem* next = findVisible(window, "nextButton");
    ASSERT_TRUE(next);
    const QPoint onButton = next->mapToScene(QPointF(next->width() / 2, next->height() / 2)).toPoint();
    QTest::mouseMove(window, onButton);
    settle();
    EXPECT_TRUE(next->property("hovered").toBool());
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(window, QPoint(20, window->height() / 2));
    settle();
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

// A page pushed while the shell is still coming in cuts the shell's entrance short; once the
// pushed page is popped the shell shows whole again.
TEST_F(AppViewTest, APagePushedDuringTheShellsEntranceLeavesTheShellWholeOnceItIsPopped)
{
    auto view = open();
    ASSERT_TRUE(view && view->app());
    view->app()->preferences().markOnboardingCompleted();
    AppRouter& router = view->app()->router();
    router.go(u"/home"_qs);
    router.push(u"/player"_qs);
    settle(600);
    router.pop();
    QQuickItem* rail = nullptr;
    const auto shownOpacity = [&] {
        rail = findVisible(view->window(), "navigationRail");
        qreal opacity = 1;
        for (QQuickItem* item = rail; item; item = item->parentItem())
            opacity *= item->opacity();
        return rail ? opacity : 0;
    };
    EXPECT_TRUE(test::QuickDriver::waitFor([&] { return qFuzzyCompare(shownOpacity(), 1.0); })) << shownOpacity();
    EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << WarningCollector::warnings().join(u'\n').toStdString();
}
