/*
 * Looks up interface texts by key and fills in their placeholders; plural() only picks the key's
 * ending and leaves the rest to call().
 */
#include "core/i18n/app_strings.h"

namespace lirafon {

namespace {

QString substituted(const QString& text, const QVariantMap& params)
{
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(u'{', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        // Without a complete pair of braces ahead, the remaining text is copied unchanged after
        // the loop.
        if (close < 0)
            break;
        // In "{{count}" the placeholder starts at the last opening brace.
        const qsizetype start = text.lastIndexOf(u'{', close);
        // For "{{count}" the closing brace is at 7 and start at 1, so the first brace is copied as
        // text and "count" is looked up.
        result += QStringView(text).mid(from, start - from);
        const auto value = params.constFind(text.mid(start + 1, close - start - 1));
        if (value == params.cend())
            result += QStringView(text).mid(start, close - start + 1);
        else
            result += value->toString();
        from = close + 1;
    }
    result += QStringView(text).mid(from);
    return result;
}

} // namespace

AppStrings::AppStrings(AppLanguage language, StringTable table) : m_language(language), m_table(std::move(table)) {}

QString AppStrings::call(const QString& key, const QVariantMap& params) const
{
    const QString* text = m_table.text(m_language, key);
    if (!text)
        text = m_table.text(AppLanguage::french, key);
    // Without parameters the text is not scanned at all, and its placeholders stay visible.
    const QString& found = text ? *text : key;
    return params.isEmpty() ? found : substituted(found, params);
}

QString AppStrings::plural(const QString& key, qint64 count, QVariantMap params) const
{
    // A caller can pass its own "count", such as a formatted number; the choice of form still
    // follows the count argument.
    if (!params.contains(QStringLiteral("count")))
        params.insert(QStringLiteral("count"), count);
    return call(key + (count == 1 ? QStringLiteral(".one") : QStringLiteral(".other")), params);
}

} // namespace lirafon
