/*
 * Lists the choices of the language sheet by walking the enum from zero, so its values must have
 * no gaps.
 */
#include "features/settings/language_choice.h"

namespace lirafon {

QList<LanguageChoice> languageChoices(std::optional<AppLanguage> current)
{
    QList<LanguageChoice> choices{{std::nullopt, current.has_value()}};
    for (std::size_t index = 0; index < enumCount<AppLanguage>(); ++index) {
        const auto language = static_cast<AppLanguage>(index);
        // An empty optional differs from every language, so without a choice all of these stay
        // enabled.
        choices.append({language, current != language});
    }
    return choices;
}

} // namespace lirafon
