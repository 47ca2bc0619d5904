#include "router/app_router.h"

#include "app.h"

#include <QQmlEngine>

namespace lirafon {

namespace {

const QString shellScreen = u"AppShell"_qs;
const QString errorScreen = u"RouteErrorScreen"_qs;
const QString onboardingPath = u"/onboarding"_qs;
const QString homePath = u"/home"_qs;

} // namespace

AppRouter::AppRouter(std::function<bool()> onboardingCompleted, const QString& initialLocation, QObject* parent)
    : QObject(parent), m_onboardingCompleted(std::move(onboardingCompleted)), m_branches(branchCount),
      m_branchBuilt(branchCount, false)
{
    const QString start = initialLocation.isEmpty() || initialLocation == u"/" ? homePath : initialLocation;
    go(start);
}

AppRouter* AppRouter::create(QQmlEngine*, QJSEngine*)
{
    AppRouter* router = LirafonApp::current().router();
    QQmlEngine::setObjectOwnership(router, QQmlEngine::CppOwnership);
    return router;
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

QVariantList AppRouter::branchPages(int branch) const
{
    QVariantList pages;
    if (branch < 0 || branch >= branchCount)
        return pages;
    for (const Page& page : m_branches[branch])
        pages.append(toVariant(page));
    return pages;
}

void AppRouter::go(const QString& location, const QVariant& extra)
{
    const QString before = m_root.isEmpty() ? QString() : this->location();
    const Page page = resolve(location, extra);
    const std::optional<RouteMatch> matched = matchRoute(page.path);
    if (page.screen != errorScreen && matched && matched->route->branch) {
        const int branch = *matched->route->branch;
        setBranch(branch, pagesFor(page));
        m_branchBuilt[branch] = true;
        if (m_root.size() != 1 || m_root.first().screen != shellScreen)
            setRoot({shellPage()});
        showBranch(branch);
    } else {
        setRoot(pagesFor(page));
    }
    notifyLocation(before);
}

void AppRouter::push(const QString& location, const QVariant& extra)
{
    const QString before = this->location();
    const Page page = resolve(location, extra);
    const std::optional<RouteMatch> matched = matchRoute(page.path);
    if (page.screen != errorScreen && matched && matched->route->branch && shellOnTop()) {
        const int branch = *matched->route->branch;
        ensureBranch(branch);
        QList<Page> pages = m_branches[branch];
        pages.append(page);
        setBranch(branch, pages);
        showBranch(branch);
    } else {
        QList<Page> pages = m_root;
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
    if (branch == m_currentBranch && m_branchBuilt[branch]) {
        // Re-selecting a tab returns it to its root screen.
        if (m_branches[branch].size() > 1)
            setBranch(branch, {m_branches[branch].first()});
    } else {
        ensureBranch(branch);
        showBranch(branch);
    }
    notifyLocation(before);
}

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
    error.screen = errorScreen;
    error.path = location;
    return error;
}

QList<AppRouter::Page> AppRouter::pagesFor(const Page& page)
{
    // A child route stands on its parent's page.
    QList<Page> pages{page};
    const std::optional<RouteMatch> match = matchRoute(page.path);
    QString parent = match ? match->route->parent : QString();
    while (!parent.isEmpty()) {
        const std::optional<RouteMatch> parentMatch = matchRoute(parent);
        pages.prepend(pageOf(*parentMatch, {}));
        parent = parentMatch->route->parent;
    }
    return pages;
}

AppRouter::Page AppRouter::pageOf(const RouteMatch& match, const QVariant& extra)
{
    Page page;
    page.key = m_nextKey++;
    page.screen = match.route->screen;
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
    page.screen = shellScreen;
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
    emit branchPagesChanged(branch);
}

bool AppRouter::shellOnTop() const
{
    return m_root.last().screen == shellScreen;
}

QVariantMap AppRouter::toVariant(const Page& page)
{
    QVariantMap parameters;
    for (auto it = page.parameters.cbegin(); it != page.parameters.cend(); ++it)
        parameters.insert(it.key(), it.value());
    static const char* transitions[] = {"standard", "fade", "slideUp"};
    return {{u"key"_qs, page.key},     {u"screen"_qs, page.screen},
            {u"path"_qs, page.path},   {u"parameters"_qs, parameters},
            {u"extra"_qs, page.extra}, {u"transition"_qs, QString::fromLatin1(transitions[int(page.transition)])}};
}

void AppRouter::notifyLocation(const QString& before)
{
    if (location() != before)
        emit locationChanged();
}

} // namespace lirafon
