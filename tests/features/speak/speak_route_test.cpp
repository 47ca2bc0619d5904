/*
 * Opens the whole application view without a real speech engine, goes to the speak route and
 * follows the library button to the library route. findShown searches the item tree depth first
 * and skips hidden items of the same name, so the test acts on the button the user would see.
 */
#include "app.h"
#include "app_view.h"
#include "core/utils/clock.h"
#include "data/services/preferences_service.h"
#include "router/app_router.h"
#include "support/quiet_app_view.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

QQuickItem* findShown(QQuickItem* root, const QString& objectName)
{
    if (root->objectName() == objectName && root->isVisible())
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findShown(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

TEST(SpeakRoute, MyLibrarySwitchesToTheLibraryTab)
{
    // A speech engine of its own: the real one would still be starting when the view goes.
    auto view = test::createQuietAppView();
    ASSERT_TRUE(view && view->app());
    view->app()->preferences().markOnboardingCompleted();
    view->window()->resize(1280, 720);
    view->window()->show();
    AppRouter& router = view->app()->router();
    router.go(u"/speak"_qs);
    QQuickItem* library = nullptr;
    // The page may load after go() returns, so the search repeats for up to 5 seconds and leaves
    // the found button in library.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (library = findShown(view->window()->contentItem(), u"libraryButton"_qs)) != nullptr; }, 5000));
    QMetaObject::invokeMethod(library, "clicked");
    EXPECT_EQ(router.location(), u"/library"_qs);
}
