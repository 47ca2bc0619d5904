#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace lirafon {

enum class PageTransition { standard, fade, slideUp };

// One route of the table. Branch routes open inside the shell's tab `branch`; the others open
// on the root stack, over the shell.
struct RouteDefinition
{
    // "/document/:id/texte"-style pattern.
    QString pattern;
    // The screen's QML file inside the module; "" while the screen is not built (an empty page).
    QString view;
    std::optional<int> branch;
    PageTransition transition = PageTransition::standard;
    // The pattern of the route this one is a child of; its page stands under this one.
    QString parent;
};

// A location matched against the table.
struct RouteMatch
{
    const RouteDefinition* route = nullptr;
    QString path;
    QHash<QString, QString> parameters;
};

// The whole route table in declaration order.
const QList<RouteDefinition>& routeTable();
// The route that a path names (query and fragment ignored), or none.
std::optional<RouteMatch> matchRoute(const QString& location);
// The tab roots, in branch order.
QString branchRoot(int branch);
constexpr int branchCount = 4;

} // namespace lirafon
