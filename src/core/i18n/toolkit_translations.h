#pragma once

#include "core/i18n/app_language.h"

#include <QTranslator>
#include <memory>
#include <vector>

namespace lirafon {

// Qt's own catalogues, for the toolkit's standard texts (dialog buttons, pickers, tooltips), in
// the interface language, or in French where Qt ships none for it.
class ToolkitTranslations
{
public:
    ToolkitTranslations() = default;
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;
    ~ToolkitTranslations();

    // Replaces the catalogues installed before into the application.
    void install(AppLanguage language);

private:
    void removeInstalled();

    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

} // namespace lirafon
