/*
 * Holds the texts of each language, either given at construction or read from a JSON resource the
 * first time that language is asked for. Copies of a table share the same storage, so a language
 * loaded through one copy is there for the others.
 */
#include "core/i18n/string_table.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace lirafon {

namespace {

std::optional<StringTable::Texts> readTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("String table %s is not a JSON object: %s", qPrintable(path), qPrintable(error.errorString()));
        return std::nullopt;
    }
    StringTable::Texts texts;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A value that is not a string is skipped, so its key counts as missing.
        if (it->isString())
            texts.insert(it.key(), it->toString());
    }
    return texts;
}

} // namespace

StringTable::StringTable(const std::map<AppLanguage, Texts>& textsByLanguage)
    : m_languages(std::make_shared<Languages>())
{
    for (const auto& [language, texts] : textsByLanguage)
        (*m_languages)[static_cast<std::size_t>(language)].texts = texts;
}

const StringTable& StringTable::bundled()
{
    // Built once, on first use; no resource is read until text() is called.
    static const StringTable table = [] {
        StringTable resources({});
        resources.m_readsResources = true;
        return resources;
    }();
    return table;
}

const QString* StringTable::text(AppLanguage language, const QString& key) const
{
    Language& entry = (*m_languages)[static_cast<std::size_t>(language)];
    if (m_readsResources) {
        // Concurrent first requests wait for a single read. A failed read also counts as done: the
        // language stays without texts and is not tried again.
        std::call_once(entry.read, [&entry, language] {
            entry.texts = readTexts(QStringLiteral(":/strings/%1.json").arg(AppLanguages::code(language)));
        });
    }
    if (!entry.texts)
        return nullptr;
    const auto found = entry.texts->constFind(key);
    // Points into the shared storage, so it must not outlive the last copy of the table.
    return found == entry.texts->cend() ? nullptr : &*found;
}

} // namespace lirafon
