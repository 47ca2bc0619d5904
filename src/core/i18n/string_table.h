#pragma once

#include "core/i18n/app_language.h"

#include <QHash>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace lirafon {

// The interface texts: for each language, a map from key to text. Constant once built, and cheap
// to copy (copies share the maps).
class StringTable
{
public:
    using Texts = QHash<QString, QString>;

    explicit StringTable(const std::map<AppLanguage, Texts>& textsByLanguage);

    // The tables embedded in the application, one JSON object per language under ":/strings/".
    // Each language's is read on its first lookup: a run needs one or two of them. A language
    // whose file is absent has no table.
    static const StringTable& bundled();

    // The text of a key in one language, or null when the language has no table or no such key.
    // Safe from any thread.
    const QString* text(AppLanguage language, const QString& key) const;

private:
    struct Language
    {
        std::once_flag read;
        std::optional<Texts> texts;
    };
    using Languages = std::array<Language, enumCount<AppLanguage>()>;

    std::shared_ptr<Languages> m_languages;
    // Whether a language's table is read from the resources on its first lookup.
    bool m_readsResources = false;
};

} // namespace lirafon
