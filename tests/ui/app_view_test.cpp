#include "app.h"
#include "app_view.h"
#include "core/utils/clock.h"
#include "data/local/file_store.h"
#include "data/repositories/device_library_repository.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/storage_repository.h"
#include "data/services/preferences_service.h"
#include "features/files/files_controller.h"
#include "features/library/library_controller.h"
#include "router/app_router.h"
#include "router/route_table.h"
#include "support/fake_speech_engine.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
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
    std::unique_ptr<AppView> open()
    {
        AppView::Options options;
        options.speechEngine = [] { return std::make_unique<test::FakeSpeechEngine>(Clock::system()); };
        auto view = AppView::create(std::move(options));
        EXPECT_TRUE(view) << WarningCollector::warnings().join(u'\n').toStdString();
        if (view) {
            view->window()->resize(1280, 720);
            view->window()->show();
            settle();
        }
        return view;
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
