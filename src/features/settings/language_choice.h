#pragma once

#include "core/i18n/app_language.h"

#include <QList>
#include <optional>

namespace lirafon {

// One entry of the language sheet: the system's languages (none) or one interface language.
struct LanguageChoice
{
    std::optional<AppLanguage> language;
    // The current choice cannot be chosen again.
    bool enabled = true;

    friend bool operator==(const LanguageChoice&, const LanguageChoice&) = default;
};

// The system's languages first, then the nine languages in their order; the current choice
// (none: the system's) is the one entry disabled.
QList<LanguageChoice> languageChoices(std::optional<AppLanguage> current);

} // namespace lirafon
