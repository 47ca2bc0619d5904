#pragma once

#include "core/i18n/app_language.h"
#include "core/i18n/string_table.h"

#include <QString>
#include <QVariantMap>

namespace lirafon {

// The interface texts of one language. Immutable: a new one is made when the language changes.
class AppStrings
{
public:
    explicit AppStrings(AppLanguage language = AppLanguage::french, StringTable table = StringTable::bundled());

    AppLanguage language() const { return m_language; }

    // The text of a key in this language, else in French, else the key itself. Each "{name}"
    // with a value in params is replaced by that value's text form in one pass over the text, so
    // an inserted value is never rewritten; other placeholders stay as they are.
    QString call(const QString& key, const QVariantMap& params = {}) const;

    // key + ".one" when count is exactly 1, key + ".other" for every other count, in every
    // language; "count" is given as a parameter unless params holds one.
    QString plural(const QString& key, qint64 count, QVariantMap params = {}) const;

private:
    AppLanguage m_language;
    StringTable m_table;
};

} // namespace lirafon
