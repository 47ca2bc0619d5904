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
        if (it->isString())
            texts.insert(it.key(), it->toString());
    }
    return texts;
}

StringTable loadBundled()
{
    std::map<AppLanguage, StringTable::Texts> textsByLanguage;
    for (std::size_t i = 0; i < enumCount<AppLanguage>(); ++i) {
        const auto language = static_cast<AppLanguage>(i);
        if (auto texts = readTexts(QStringLiteral(":/strings/%1.json").arg(AppLanguages::code(language))))
            textsByLanguage.emplace(language, std::move(*texts));
    }
    return StringTable(textsByLanguage);
}

} // namespace

StringTable::StringTable(const std::map<AppLanguage, Texts>& textsByLanguage)
{
    for (const auto& [language, texts] : textsByLanguage)
        m_texts[static_cast<std::size_t>(language)] = texts;
}

const StringTable& StringTable::bundled()
{
    static const StringTable table = loadBundled();
    return table;
}

const QString* StringTable::text(AppLanguage language, const QString& key) const
{
    const std::optional<Texts>& table = m_texts[static_cast<std::size_t>(language)];
    if (!table)
        return nullptr;
    const auto found = table->constFind(key);
    return found == table->cend() ? nullptr : &*found;
}

} // namespace lirafon
