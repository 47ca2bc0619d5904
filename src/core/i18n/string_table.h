#pragma once

#include "core/i18n/app_language.h"

#include <QHash>
#include <QString>
#include <array>
#include <map>
#include <optional>

namespace lirafon {

// The interface texts: for each language, a map from key to text. Constant once built, and cheap
// to copy (the maps are shared).
class StringTable
{
public:
    using Texts = QHash<QString, QString>;

    explicit StringTable(const std::map<AppLanguage, Texts>& textsByLanguage);

    // The tables embedded in the application, one JSON object per language under ":/strings/",
    // read on first use. A language whose file is absent has no table.
    static const StringTable& bundled();

    // The text of a key in one language, or null when the language has no table or no such key.
    const QString* text(AppLanguage language, const QString& key) const;

private:
    std::array<std::optional<Texts>, enumCount<AppLanguage>()> m_texts;
};

} // namespace lirafon
