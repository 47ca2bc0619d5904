/*
 * Drives the route table and AppRouter without showing screens, and reads the outcome from the
 * router's page lists. The root list holds the full-window pages, with the tab shell as an entry
 * whose path is empty; each tab branch keeps a list of its own. The location is the path of the
 * page on top. The callback given to the constructor tells whether onboarding is completed, and
 * the router asks it again as it navigates.
 */
#include "router/app_router.h"
#include "router/app_routes.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

QStringList paths(const QVariantList& pages)
{
    QStringList result;
    for (const QVariant& page : pages)
        result.append(page.toMap().value(u"path"_qs).toString());
    return result;
}

// The name of the top page's QML file.
QString topScreen(const AppRouter& router)
{
    // The list runs from bottom to top, so the last entry is the visible page; the list must not
    // be empty here.
    return QFileInfo(router.rootPages().last().toMap().value(u"view"_qs).toString()).baseName();
}

} // namespace

TEST(RouteTable, MatchesPathsAndParameters)
{
    const auto text = matchRoute(AppRoutes::textEditor(u"abc"_qs));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->route->pattern, u"/document/:id/texte"_qs);
    EXPECT_EQ(text->parameters.value(u"id"_qs), u"abc"_qs);
    EXPECT_EQ(matchRoute(AppRoutes::chapterEditor(u"x-1"_qs))->route->pattern, u"/document/:id/chapitres"_qs);
    EXPECT_EQ(matchRoute(u"/library/fichiers?x=1"_qs)->route->branch, 1);
    // An empty segment is no id. The bare "/" matches no route either, yet a router started there
    // ends on /home.
    EXPECT_FALSE(matchRoute(u"/document//texte"_qs));
    EXPECT_FALSE(matchRoute(u"/nowhere"_qs));
    EXPECT_FALSE(matchRoute(u"/"_qs));
}

TEST(AppRouter, FirstStartEndsOnTheOnboardingWhateverThePath)
{
    bool completed = false;
    AppRouter router([&] { return completed; });
    EXPECT_EQ(router.location(), u"/onboarding"_qs);
    for (const QString& path : {u"/home"_qs, u"/player"_qs, u"/settings"_qs, u"/library/fichiers"_qs}) {
        router.go(path);
        EXPECT_EQ(router.location(), u"/onboarding"_qs) << path.toStdString();
    }
    // The router's lambda reads this variable by reference, so the next navigation sees the new
    // answer.
    completed = true;
    router.go(u"/onboarding"_qs);
    EXPECT_EQ(router.location(), u"/home"_qs);
    EXPECT_EQ(topScreen(router), u"AppShell"_qs);
}

TEST(AppRouter, StartsAtHomeAndShowsTheErrorPageForUnknownPaths)
{
    AppRouter router([] { return true; }, u"/"_qs);
    EXPECT_EQ(router.location(), u"/home"_qs);
    EXPECT_FALSE(router.canPop());
    router.go(u"/inconnu"_qs);
    EXPECT_EQ(topScreen(router), u"RouteErrorScreen"_qs);
}

TEST(AppRouter, TabsKeepTheirStacksAndReselectingResetsOne)
{
    AppRouter router([] { return true; });
    EXPECT_FALSE(router.isBranchBuilt(2)); // no preloading
    router.selectTab(1);
    router.push(u"/library/fichiers"_qs, QVariant(u"args"_qs));
    EXPECT_EQ(router.location(), u"/library/fichiers"_qs);
    EXPECT_EQ(router.branchPages(1).last().toMap().value(u"extra"_qs), QVariant(u"args"_qs));

    router.selectTab(2);
    EXPECT_TRUE(router.isBranchBuilt(2));
    EXPECT_EQ(router.location(), u"/learn"_qs);
    router.selectTab(1);
    EXPECT_EQ(router.location(), u"/library/fichiers"_qs); // kept while another tab showed
    // Selecting the tab already shown drops the pages above its root, whereas the previous call
    // only switched back to it.
    router.selectTab(1);
    EXPECT_EQ(router.location(), u"/library"_qs);
    EXPECT_EQ(paths(router.branchPages(1)), QStringList{u"/library"_qs});
}

TEST(AppRouter, GoBuildsParentPagesAndPushStacksOverTheShell)
{
    AppRouter router([] { return true; });
    router.go(u"/library/fichiers"_qs);
    EXPECT_EQ(paths(router.branchPages(1)), (QStringList{u"/library"_qs, u"/library/fichiers"_qs}));
    EXPECT_EQ(router.currentBranch(), 1);

    // The player goes over the shell in the root list, leaving the tab's own list alone. The first
    // pop removes it, the second removes /library/fichiers from the tab, and the third returns
    // false because only the tab's root is left.
    router.push(u"/player"_qs);
    EXPECT_EQ(router.location(), u"/player"_qs);
    EXPECT_EQ(router.rootPages().size(), 2);
    EXPECT_EQ(router.rootPages().last().toMap().value(u"transition"_qs), QVariant(u"slideUp"_qs));
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.location(), u"/library/fichiers"_qs);
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.location(), u"/library"_qs);
    EXPECT_FALSE(router.pop());

    // Settings pages replace the shell in the root list instead of stacking over it.
    router.go(u"/settings/storage"_qs);
    EXPECT_EQ(paths(router.rootPages()), (QStringList{u"/settings"_qs, u"/settings/storage"_qs}));
    router.go(AppRoutes::textEditor(u"abc"_qs));
    const QVariantMap page = router.rootPages().last().toMap();
    EXPECT_EQ(page.value(u"path"_qs), QVariant(u"/document/abc/texte"_qs));
    EXPECT_EQ(page.value(u"parameters"_qs).toMap().value(u"id"_qs), QVariant(u"abc"_qs));
}

TEST(AppRouter, EndlessRedirectsStopAtTheLimit)
{
    // A preference that flips on every read sends each navigation back and forth.
    bool completed = false;
    // The assignment is also the value returned, so answers alternate. A false sends /home to
    // /onboarding, and the true that follows sends /onboarding back to /home, so neither path
    // settles.
    AppRouter router([&] { return completed = !completed; });
    router.go(u"/home"_qs);
    EXPECT_EQ(topScreen(router), u"RouteErrorScreen"_qs);
}

TEST(AppRouter, ReplacePutsTheLocationInPlaceOfTheCurrentPage)
{
    AppRouter router([] { return true; });
    router.go(u"/library"_qs);
    router.push(u"/coller"_qs);
    // Created after the push, so it counts the replacement alone: taking one page off and putting
    // another on must be announced as a single change.
    QSignalSpy rootChanged(&router, &AppRouter::rootPagesChanged);
    router.replace(u"/player"_qs);
    EXPECT_EQ(rootChanged.count(), 1);
    EXPECT_EQ(router.location(), u"/player"_qs);
    EXPECT_EQ(paths(router.rootPages()), (QStringList{u""_qs, u"/player"_qs}));
    // Back from the player lands where the paste screen was opened from.
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.location(), u"/library"_qs);

    // On a tab, its root screen stays under the new page.
    router.replace(u"/library/fichiers"_qs);
    EXPECT_EQ(paths(router.branchPages(1)), (QStringList{u"/library"_qs, u"/library/fichiers"_qs}));
    // The same path again adds no second entry, but the page's extra value is updated.
    router.replace(u"/library/fichiers"_qs, u"again"_qs);
    EXPECT_EQ(paths(router.branchPages(1)), (QStringList{u"/library"_qs, u"/library/fichiers"_qs}));
    EXPECT_EQ(router.branchPages(1).last().toMap().value(u"extra"_qs), QVariant(u"again"_qs));
    // The player belongs to the root list, so the tab loses its top page and the player opens over
    // the shell.
    router.replace(u"/player"_qs);
    EXPECT_EQ(paths(router.branchPages(1)), QStringList{u"/library"_qs});
    EXPECT_EQ(router.location(), u"/player"_qs);
}
