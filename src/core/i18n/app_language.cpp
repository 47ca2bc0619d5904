/*
 * Maps the interface languages to their codes and own names, and picks the one to show. Both
 * directions use a single table: the enum value is the index for reading a code, and the index of
 * a matching code is cast back to the enum value.
 */
#include "core/i18n/app_language.h"

namespace lirafon::AppLanguages {

namespace {

struct LanguageInfo
{
    const char16_t* code;
    const char16_t* nativeName;
};

// Indexed by AppLanguage.
constexpr LanguageInfo languages[] = {
    {u"fr", u"Français"}, {u"en", u"English"},   {u"rw", u"Ikinyarwanda"}, {u"sw", u"Kiswahili"}, {u"ln", u"Lingála"},
    {u"es", u"Español"},  {u"pt", u"Português"}, {u"de", u"Deutsch"},      {u"ar", u"العربية"},
};
// Catches a missing or surplus row at compile time, but not two rows in the wrong order.
static_assert(std::size(languages) == enumCount<AppLanguage>());

const LanguageInfo& info(AppLanguage language)
{
    return languages[static_cast<std::size_t>(language)];
}

} // namespace

QString code(AppLanguage language)
{
    return QString::fromUtf16(info(language).code);
}

QString nativeName(AppLanguage language)
{
    return QString::fromUtf16(info(language).nativeName);
}

// "pt_BR" is cut to "pt", found at index 6, and gives portuguese. An absent, empty or unlisted
// code gives none.
std::optional<AppLanguage> fromCode(const std::optional<QString>& code)
{
    if (!code)
        return std::nullopt;
    qsizetype end = code->size();
    for (qsizetype i = 0; i < code->size(); ++i) {
        if (code->at(i) == u'-' || code->at(i) == u'_') {
            end = i;
            break;
        }
    }
    const QString language = code->left(end).toLower();
    for (std::size_t i = 0; i < std::size(languages); ++i) {
        if (language == QStringView(languages[i].code))
            return static_cast<AppLanguage>(i);
    }
    return std::nullopt;
}

QLocale locale(AppLanguage language)
{
    return QLocale(code(language));
}

AppLanguage resolve(const std::optional<QString>& chosenCode, const QStringList& preferredLanguages)
{
    if (const auto chosen = fromCode(chosenCode))
        return *chosen;
    // The system's order decides, not the table's: "it-IT", "de-CH", "en" gives german.
    for (const QString& preferred : preferredLanguages) {
        if (const auto language = fromCode(preferred))
            return *language;
    }
    return AppLanguage::french;
}

} // namespace lirafon::AppLanguages
