#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

// Every key that the code names must be in the string table: a mistyped key would show as
// itself on screen. Checked over the sources rather than at run time so that every screen and
// controller is covered whether or not a test opens it.

namespace {

QString sourceRoot()
{
    return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../../src"));
}

QSet<QString> tableKeys()
{
    QFile file(QStringLiteral(":/strings/fr.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList keys = QJsonDocument::fromJson(file.readAll()).object().keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

struct KeyUse
{
    QString key;
    QString where;
};

// String literals ("..." or '...') given to a lookup, whatever they look like, and every other
// literal shaped like a key of one of the table's groups ("player.title"; "player.state." as the
// start of a key built at run time).
QList<KeyUse> keyUses(const QSet<QString>& groups)
{
    static const QRegularExpression lookup(QStringLiteral(
        R"re((?:Strings\.(?:tr|plural)|\.(?:call|plural|lookUp|lookUpPlural))\(\s*(?:QStringLiteral\(\s*|u)?(?:"([^"\\\n]*)"|'([^'\\\n]*)'))re"));
    static const QRegularExpression literal(QStringLiteral(R"re("([^"\\\n]*)"|'([^'\\\n]*)')re"));
    static const QRegularExpression keyShape(QStringLiteral(R"(^([a-z]+)(\.[A-Za-z0-9]+)+\.?$|^([a-z]+)\.$)"));
    // File names share the shape ("settings.json", "app.h") but are no keys.
    static const QRegularExpression fileName(
        QStringLiteral(R"(\.(json|qml|js|qm|qrc|db|sqlite|so|dll|txt|png|svg|jpg|m4a|wav|ini|conf|log|tmp|h|cpp)$)"));

    QList<KeyUse> uses;
    QDirIterator files(
        sourceRoot(), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
        QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString where = QDir(sourceRoot()).relativeFilePath(path) + u':' + QString::number(n + 1);
            QSet<QString> seen;
            for (const auto& match : lookup.globalMatch(lines[n])) {
                const QString key = match.captured(1) + match.captured(2);
                seen.insert(key);
                uses.append({key, where});
            }
            for (const auto& match : literal.globalMatch(lines[n])) {
                const QString text = match.captured(1) + match.captured(2);
                const auto shape = keyShape.match(text);
                if (seen.contains(text) || !shape.hasMatch() || fileName.match(text).hasMatch())
                    continue;
                if (groups.contains(shape.captured(1) + shape.captured(3)))
                    uses.append({text, where});
            }
        }
    }
    return uses;
}

bool isKnown(const QString& key, const QSet<QString>& keys)
{
    if (keys.contains(key))
        return true;
    // A plural lookup names the pair without its ".one"/".other".
    if (keys.contains(key + QStringLiteral(".one")) && keys.contains(key + QStringLiteral(".other")))
        return true;
    if (key.endsWith(u'.'))
        return std::any_of(keys.cbegin(), keys.cend(), [&](const QString& k) { return k.startsWith(key); });
    return false;
}

} // namespace

TEST(StringKeyUsage, EveryKeyNamedInTheSourcesIsInTheTable)
{
    const QSet<QString> keys = tableKeys();
    ASSERT_FALSE(keys.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(sourceRoot() + QStringLiteral("/core/widgets/strings_bridge.h")))
        << sourceRoot().toStdString();
    QSet<QString> groups;
    for (const QString& key : keys)
        groups.insert(key.section(u'.', 0, 0));

    const QList<KeyUse> uses = keyUses(groups);
    // The scan must see the keys the bridge's own documentation names, or it sees nothing.
    ASSERT_TRUE(std::any_of(uses.cbegin(), uses.cend(), [](const KeyUse& use) { return use.key == u"files.count"; }));
    for (const KeyUse& use : uses)
        EXPECT_TRUE(isKnown(use.key, keys)) << use.where.toStdString() << ": \"" << use.key.toStdString() << "\"";
}
