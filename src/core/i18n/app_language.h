#pragma once

#include "core/utils/enum_names.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace lirafon {

// The interface languages. The order is used: locale matching and the list of supported
// locales follow it, French first.
enum class AppLanguage { french, english, kinyarwanda, swahili, lingala, spanish, portuguese, german, arabic };

template <>
struct EnumNames<AppLanguage>
{
    static constexpr std::u16string_view values[] = {u"french",  u"english",    u"kinyarwanda", u"swahili", u"lingala",
                                                     u"spanish", u"portuguese", u"german",      u"arabic"};
    static constexpr AppLanguage fallback = AppLanguage::french;
};

namespace AppLanguages {

// Two-letter code: the stored "language" preference and the name of the string table.
QString code(AppLanguage language);
// The language's name in itself, as the language choice shows it.
QString nativeName(AppLanguage language);

// The part before the first "-" or "_", lower-cased, matched against the codes in order.
std::optional<AppLanguage> fromCode(const std::optional<QString>& code);

// The locale of the language code alone, without country or script.
QLocale locale(AppLanguage language);

// The language shown: the user's choice when it names one of ours, otherwise the first of the
// system's preferred languages (most preferred first) that is one of ours, otherwise French.
AppLanguage resolve(const std::optional<QString>& chosenCode, const QStringList& preferredLanguages);

} // namespace AppLanguages

} // namespace lirafon
