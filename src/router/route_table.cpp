/*
 * Holds the fixed list of screens and finds the entry that a location names. matchRoute strips the
 * location to a bare path, then compares it with each pattern segment by segment and returns the
 * first full match with its captured parameters. The result points into the static table, so it
 * stays valid while the program runs.
 */
#include "router/route_table.h"

#include <QStringList>

namespace lirafon {

const QList<RouteDefinition>& routeTable()
{
    using T = PageTransition;
    // Branch numbers here must agree with the order in branchRoot(), and each parent must be the
    // pattern of another entry. Where two patterns could match one path, the earlier entry wins.
    static const QList<RouteDefinition> table = {
        {u"/onboarding"_qs, u"features/onboarding/OnboardingScreen.qml"_qs, std::nullopt, T::fade, {}},
        {u"/home"_qs, u"features/home/HomeScreen.qml"_qs, 0, T::standard, {}},
        {u"/library"_qs, u"features/library/LibraryScreen.qml"_qs, 1, T::standard, {}},
        {u"/library/fichiers"_qs, u"features/files/FileListScreen.qml"_qs, 1, T::standard, u"/library"_qs},
        {u"/learn"_qs, u"features/learn/LearnScreen.qml"_qs, 2, T::standard, {}},
        {u"/speak"_qs, u"features/speak/SpeakScreen.qml"_qs, 3, T::standard, {}},
        {u"/settings"_qs, u"features/settings/SettingsScreen.qml"_qs, std::nullopt, T::standard, {}},
        {u"/settings/privacy"_qs, u"features/settings/PrivacyScreen.qml"_qs, std::nullopt, T::standard,
         u"/settings"_qs},
        {u"/settings/storage"_qs, u"features/settings/StorageScreen.qml"_qs, std::nullopt, T::standard,
         u"/settings"_qs},
        {u"/player"_qs, u"features/player/PlayerScreen.qml"_qs, std::nullopt, T::slideUp, {}},
        {u"/scan"_qs, u"features/scan/ScanScreen.qml"_qs, std::nullopt, T::slideUp, {}},
        {u"/coller"_qs, u"features/library/PasteTextScreen.qml"_qs, std::nullopt, T::slideUp, {}},
        {u"/document/:id/texte"_qs, u"features/editor/TextEditorScreen.qml"_qs, std::nullopt, T::slideUp, {}},
        {u"/document/:id/chapitres"_qs, u"features/editor/ChapterEditorScreen.qml"_qs, std::nullopt, T::slideUp, {}},
    };
    return table;
}

std::optional<RouteMatch> matchRoute(const QString& location)
{
    // "/document/42/texte/?a=1#b" becomes "/document/42/texte", which splits into "", "document",
    // "42" and "texte" and gives the parameter id = "42".
    QString path = location.section(u'?', 0, 0).section(u'#', 0, 0);
    // The length test keeps "/" from becoming empty; it still matches no route here.
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QStringList parts = path.split(u'/');
    for (const RouteDefinition& route : routeTable()) {
        const QStringList wanted = route.pattern.split(u'/');
        if (wanted.size() != parts.size())
            continue;
        RouteMatch match{&route, path, {}};
        bool matches = true;
        for (qsizetype i = 0; i < wanted.size() && matches; ++i) {
            if (wanted[i].startsWith(u':')) {
                // An empty segment cannot fill a parameter, so "/document//texte" is no match.
                matches = !parts[i].isEmpty();
                match.parameters.insert(wanted[i].mid(1), parts[i]);
            } else {
                matches = wanted[i] == parts[i];
            }
        }
        if (matches)
            return match;
    }
    return std::nullopt;
}

QString branchRoot(int branch)
{
    static const QString roots[branchCount] = {u"/home"_qs, u"/library"_qs, u"/learn"_qs, u"/speak"_qs};
    // Not range-checked: the caller must pass 0 to 3.
    return roots[branch];
}

} // namespace lirafon
