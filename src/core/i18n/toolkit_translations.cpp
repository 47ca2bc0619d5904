/*
 * Loads Qt's own catalogues for one language and keeps their translators alive while the
 * application uses them.
 */
#include "core/i18n/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace lirafon {

namespace {

// qtbase holds the standard button texts, qtdeclarative those of the Quick dialogs.
constexpr const char* catalogues[] = {"qtbase", "qtdeclarative"};

} // namespace

ToolkitTranslations::~ToolkitTranslations()
{
    removeInstalled();
}

void ToolkitTranslations::install(AppLanguage language)
{
    // The old translators go first, so texts of two languages never mix.
    removeInstalled();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        const QString name = QString::fromLatin1(catalogue);
        // French is tried only when the first load fails; if both fail, the translator is dropped
        // and nothing is installed for that catalogue.
        if (translator->load(AppLanguages::locale(language), name, QStringLiteral("_"), folder) ||
            translator->load(AppLanguages::locale(AppLanguage::french), name, QStringLiteral("_"), folder)) {
            // The application does not take ownership, so m_installed must hold the translator.
            QCoreApplication::installTranslator(translator.get());
            m_installed.push_back(std::move(translator));
        }
    }
}

void ToolkitTranslations::removeInstalled()
{
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

} // namespace lirafon
