/*
 * Keeps the navigation state as lists of pages: one root stack, plus one stack per tab that shows
 * while the shell page is on top of the root. A navigation resolves its location into a page,
 * rebuilds the stack concerned and stores it through setRoot or setBranch, which signal the
 * change. notifyLocation runs last and compares the new location with the one taken at the start.
 * After construction the root stack is never empty, and the shell, when present, is its bottom
 * page. Each page made gets a fresh key from one counter.
 */
#include "router/app_router.h"

namespace lirafon {

namespace {

const QString shellView = u"features/shell/AppShell.qml"_qs;
const QString errorView = u"features/shell/RouteErrorScreen.qml"_qs;
const QString moduleRoot = u"qrc:/qt/qml/Lirafon/"_qs;
const QString onboardingPath = u"/onboarding"_qs;
const QString homePath = u"/home"_qs;

} // namespace

// Ends by calling go(), which fills the stacks, so location() and the other readers have a page to
// read once construction is over. The tab lists start empty and unbuilt.
AppRouter::AppRouter(std::function<bool()> onboardingCompleted, const QString& initialLocation, QObject* parent)
    : QObject(parent), m_onboardingCompleted(std::move(onboardingCompleted)), m_branches(branchCount),
      m_branchBuilt(branchCount, false)
{
    const QString start = initialLocation.isEmpty() || initialLocation == u"/" ? homePath : initialLocation;
    go(start);
}

QString AppRouter::location() const
{
    if (!shellOnTop())
        return m_root.last().path;
    return m_branches[m_currentBranch].last().path;
}

QVariantList AppRouter::rootPages() const
{
    QVariantList pages;
    for (const Page& page : m_root)
        pages.append(toVariant(page));
    return pages;
}

// An unbuilt tab is an explicit null, which QML sees as null; an invalid QVariant would arrive as
// undefined.
QVariantList AppRouter::tabs() const
{
    QVariantList tabs;
    for (int branch = 0; branch < branchCount; ++branch)
        tabs.append(m_branchBuilt[branch] ? QVariant(branchPages(branch)) : QVariant::fromValue(nullptr));
    return tabs;
}

QVariantList AppRouter::branchPages(int branch) const
{
    QVariantList pages;
    if (branch < 0 || branch >= branchCount)
        return pages;
    for (const Page& page : m_branches[branch])
        pages.append(toVariant(page));
    return pages;
}

// Rebuilds the target stack from the route and its parents instead of adding to it. For example,
// go("/library/fichiers") leaves tab 1 holding /library with /library/fichiers above it, whatever
// it held before.
void AppRouter::go(const QString& location, const QVariant& extra)
{
    // The root stack is empty only during the constructor's call, when location() would have no
    // last page to read.
    const QString before = m_root.isEmpty() ? QString() : this->location();
    const Page page = resolve(location, extra);
    const std::optional<RouteMatch> matched = matchRoute(page.path);
    // The match is made on the resolved path, since a redirect may have changed it. An error page
    // keeps the requested path, which can still match a tab route if the redirects ran out, so its
    // view is checked first.
    if (page.view != errorView && matched && matched->route->branch) {
        const int branch = *matched->route->branch;
        // Set before setBranch signals, because a listener that reads tabs() would otherwise get
        // null for this tab.
        m_branchBuilt[branch] = true;
        setBranch(branch, pagesFor(page));
        // A shell that already stands alone is kept with its key, so QML can match it to the
        // existing page. Otherwise a new shell replaces the whole root stack, including pages that
        // covered the old one.
        if (m_root.size() != 1 || m_root.first().view != shellView)
            setRoot({shellPage()});
        showBranch(branch);
    } else {
        setRoot(pagesFor(page));
    }
    notifyLocation(before);
}

void AppRouter::push(const QString& location, const QVariant& extra)
{
    stack(location, extra, false);
}

void AppRouter::replace(const QString& location, const QVariant& extra)
{
    stack(location, extra, true);
}

// Unlike go(), adds just the one page, without its parents. A tab route joins its own tab,
// switching to it if needed, but only while the shell is on top; a page covering the shell sends
// it to the root stack instead. Replacing /library/fichiers with /settings leaves /library in tab
// 1 and puts /settings over the shell.
void AppRouter::stack(const QString& location, const QVariant& extra, bool dropCurrent)
{
    const QString before = this->location();
    const Page page = resolve(location, extra);
    const std::optional<RouteMatch> matched = matchRoute(page.path);
    const bool onTab = page.view != errorView && matched && matched->route->branch && shellOnTop();
    if (dropCurrent && shellOnTop() && m_branches[m_currentBranch].size() > 1) {
        // The current page is a tab's; it goes from its own tab whichever stack the new one joins.
        QList<Page> pages = m_branches[m_currentBranch];
        pages.removeLast();
        // When the new page joins the same tab, the removal is stored without a signal, so the
        // setBranch below announces one combined change rather than a pop followed by a push.
        if (!onTab || *matched->route->branch != m_currentBranch)
            setBranch(m_currentBranch, pages);
        else
            m_branches[m_currentBranch] = pages;
    }
    if (onTab) {
        const int branch = *matched->route->branch;
        ensureBranch(branch);
        QList<Page> pages = m_branches[branch];
        pages.append(page);
        setBranch(branch, pages);
        showBranch(branch);
    } else {
        QList<Page> pages = m_root;
        // With the shell on top, the current page belonged to a tab and was dealt with above, so
        // the shell stays.
        if (dropCurrent && !shellOnTop())
            pages.removeLast();
        pages.append(page);
        setRoot(pages);
    }
    notifyLocation(before);
}

bool AppRouter::pop()
{
    if (!canPop())
        return false;
    const QString before = location();
    if (!shellOnTop()) {
        QList<Page> pages = m_root;
        pages.removeLast();
        setRoot(pages);
    } else {
        QList<Page> pages = m_branches[m_currentBranch];
        pages.removeLast();
        setBranch(m_currentBranch, pages);
    }
    notifyLocation(before);
    return true;
}

bool AppRouter::canPop() const
{
    if (!shellOnTop())
        return m_root.size() > 1;
    return m_branches[m_currentBranch].size() > 1;
}

void AppRouter::selectTab(int branch)
{
    if (branch < 0 || branch >= branchCount)
        return;
    const QString before = location();
    // Tab 0 is current from the start even if it was not built, as when the application opens on
    // onboarding. Without the second test, selecting it would do nothing.
    if (branch == m_currentBranch && m_branchBuilt[branch]) {
        // Re-selecting a tab returns it to its root screen.
        if (m_branches[branch].size() > 1)
            setBranch(branch, {m_branches[branch].first()});
    } else {
        // Built before it is shown, so the tab has a page when currentBranchChanged is emitted.
        ensureBranch(branch);
        showBranch(branch);
    }
    notifyLocation(before);
}

// An unknown location gives the error page even before onboarding is done, since matching comes
// first. Otherwise "/settings" becomes "/onboarding" until onboarding is completed, and
// "/onboarding" becomes "/home" afterwards; `extra` goes to the page finally reached. The callback
// is asked again on each pass, and the limit ends a run of changing answers: five redirects are
// followed, a sixth gives the error page.
AppRouter::Page AppRouter::resolve(const QString& location, const QVariant& extra)
{
    QString current = location;
    for (int redirects = 0; redirects <= redirectLimit; ++redirects) {
        const std::optional<RouteMatch> match = matchRoute(current);
        if (!match)
            break;
        const bool completed = m_onboardingCompleted();
        QString target;
        if (!completed && match->path != onboardingPath)
            target = onboardingPath;
        else if (completed && match->path == onboardingPath)
            target = homePath;
        if (target.isEmpty())
            return pageOf(*match, extra);
        current = target;
    }
    // No route, or too many redirects in a row: the standard error page.
    Page error;
    error.key = m_nextKey++;
    error.view = errorView;
    error.path = location;
    return error;
}

// Walks up the parent links, putting each parent in front: /settings/storage yields /settings,
// then /settings/storage. Parents get no `extra`, and they take later keys than the child, so keys
// identify pages but do not give their order.
QList<AppRouter::Page> AppRouter::pagesFor(const Page& page)
{
    // A child route stands on its parent's page.
    QList<Page> pages{page};
    const std::optional<RouteMatch> match = matchRoute(page.path);
    QString parent = match ? match->route->parent : QString();
    while (!parent.isEmpty()) {
        const std::optional<RouteMatch> parentMatch = matchRoute(parent);
        // Dereferenced unchecked: every parent named in the table must itself match a route.
        pages.prepend(pageOf(*parentMatch, {}));
        parent = parentMatch->route->parent;
    }
    return pages;
}

AppRouter::Page AppRouter::pageOf(const RouteMatch& match, const QVariant& extra)
{
    Page page;
    page.key = m_nextKey++;
    page.view = match.route->view;
    page.path = match.path;
    page.parameters = match.parameters;
    page.extra = extra;
    page.transition = match.route->transition;
    return page;
}

AppRouter::Page AppRouter::shellPage()
{
    Page page;
    page.key = m_nextKey++;
    page.view = shellView;
    return page;
}

void AppRouter::showBranch(int branch)
{
    if (m_currentBranch == branch)
        return;
    m_currentBranch = branch;
    emit currentBranchChanged();
}

void AppRouter::ensureBranch(int branch)
{
    if (m_branchBuilt[branch])
        return;
    m_branchBuilt[branch] = true;
    setBranch(branch, {pageOf(*matchRoute(branchRoot(branch)), {})});
}

void AppRouter::setRoot(QList<Page> pages)
{
    m_root = std::move(pages);
    emit rootPagesChanged();
}

void AppRouter::setBranch(int branch, QList<Page> pages)
{
    m_branches[branch] = std::move(pages);
    emit tabsChanged();
}

bool AppRouter::shellOnTop() const
{
    return m_root.last().view == shellView;
}

QVariantMap AppRouter::toVariant(const Page& page)
{
    QVariantMap parameters;
    for (auto it = page.parameters.cbegin(); it != page.parameters.cend(); ++it)
        parameters.insert(it.key(), it.value());
    // Indexed by the PageTransition value, so the order must follow the enum's.
    static const char* transitions[] = {"standard", "fade", "slideUp"};
    // The view's URL, or "" for an empty page.
    const QString view = page.view.isEmpty() ? QString() : moduleRoot + page.view;
    return {{u"key"_qs, page.key},     {u"view"_qs, view},
            {u"path"_qs, page.path},   {u"parameters"_qs, parameters},
            {u"extra"_qs, page.extra}, {u"transition"_qs, QString::fromLatin1(transitions[int(page.transition)])}};
}

void AppRouter::notifyLocation(const QString& before)
{
    // Page lists can change without this signal: pushing the path already shown adds a page with a
    // new key but leaves the location equal.
    if (location() != before)
        emit locationChanged();
}

} // namespace lirafon
