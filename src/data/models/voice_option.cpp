/*
 * Turns the engine's voice names and language tags into texts for display. A tag is split once for
 * its language and once for its region; the labels then look both up in the French name tables and
 * fall back to the subtags themselves. Sorting uses the detailed label, while equality and hashing
 * go by identity, not by what is shown.
 */
#include "data/models/voice_option.h"

#include "core/utils/white_space.h"

#include <QRegularExpression>
#include <algorithm>
#include <string_view>
#include <utility>

namespace lirafon {

namespace {

using NameTable = std::pair<std::u16string_view, std::u16string_view>;

// The lookup compares exactly, so the keys must be in lower case, as languageSubtag returns them.
constexpr NameTable languageNames[] = {
    {u"ar", u"Arabe"},       {u"bn", u"Bengali"},  {u"cs", u"Tchèque"},   {u"da", u"Danois"},     {u"de", u"Allemand"},
    {u"el", u"Grec"},        {u"en", u"Anglais"},  {u"es", u"Espagnol"},  {u"fi", u"Finnois"},    {u"fr", u"Français"},
    {u"he", u"Hébreu"},      {u"hi", u"Hindi"},    {u"hu", u"Hongrois"},  {u"id", u"Indonésien"}, {u"it", u"Italien"},
    {u"ja", u"Japonais"},    {u"ko", u"Coréen"},   {u"ln", u"Lingala"},   {u"ms", u"Malais"},     {u"nb", u"Norvégien"},
    {u"nl", u"Néerlandais"}, {u"pl", u"Polonais"}, {u"pt", u"Portugais"}, {u"ro", u"Roumain"},    {u"ru", u"Russe"},
    {u"sv", u"Suédois"},     {u"sw", u"Swahili"},  {u"th", u"Thaï"},      {u"tr", u"Turc"},       {u"uk", u"Ukrainien"},
    {u"vi", u"Vietnamien"},  {u"zh", u"Chinois"},
};

// The keys are in upper case to match what regionSubtag returns.
constexpr NameTable countryNames[] = {
    {u"AU", u"Australie"},      {u"BE", u"Belgique"},    {u"BR", u"Brésil"},    {u"CA", u"Canada"},
    {u"CH", u"Suisse"},         {u"CN", u"Chine"},       {u"DE", u"Allemagne"}, {u"ES", u"Espagne"},
    {u"FR", u"France"},         {u"GB", u"Royaume-Uni"}, {u"IE", u"Irlande"},   {u"IN", u"Inde"},
    {u"IT", u"Italie"},         {u"JP", u"Japon"},       {u"MX", u"Mexique"},   {u"NL", u"Pays-Bas"},
    {u"PT", u"Portugal"},       {u"RU", u"Russie"},      {u"SN", u"Sénégal"},   {u"US", u"États-Unis"},
    {u"ZA", u"Afrique du Sud"},
};

template <std::size_t N>
std::optional<QString> lookUp(const NameTable (&table)[N], QStringView key)
{
    for (const auto& [code, name] : table) {
        if (key == QStringView(code.data(), qsizetype(code.size())))
            return QString::fromUtf16(name.data(), qsizetype(name.size()));
    }
    return std::nullopt;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QStringList tagParts(QStringView tag)
{
    // Splitting keeps empty parts, so even an empty tag yields one part and taking the first is
    // valid.
    return tag.toString().replace(u'_', u'-').split(u'-');
}

} // namespace

QString VoiceOption::label() const
{
    static const QRegularExpression languagePrefix(u"^[a-z]{2}[-_][a-z]{2}[-_]?"_qs);
    static const QRegularExpression separators(u"[-_#]+"_qs);
    // Without Unicode properties \b works on ASCII letters, digits and "_".
    static const QRegularExpression technicalWords(u"\\b(?:local|network|x)\\b"_qs);

    QString text = name;
    // The separators must become spaces before the words are removed: "_" counts as a word
    // character, so "_local" would hide the boundary. For example, fr-fr-x-abc-local loses its
    // prefix, becomes "x abc local", then " abc ", and ends as "Abc".
    text.remove(languagePrefix).replace(separators, u" "_qs).remove(technicalWords);
    text = WhiteSpace::trimmed(text);
    // A name made up of nothing but a prefix and technical words, such as fr-fr-local, is shown
    // unchanged.
    if (text.isEmpty())
        return name;
    return text.left(1).toUpper() + text.mid(1);
}

size_t qHash(const VoiceOption& voice, size_t seed) noexcept
{
    return qHashMulti(seed, voice.name, voice.locale);
}

LanguageOption LanguageOption::fromCode(const QString& code)
{
    return {code, languageSubtag(code), regionSubtag(code)};
}

QString LanguageOption::label() const
{
    return lookUp(languageNames, language).value_or(language.toUpper());
}

QString LanguageOption::detailedLabel() const
{
    if (!region)
        return label();
    // The tag en-US gives "Anglais (États-Unis)"; a region missing from the table appears as its
    // own code.
    return label() + u" ("_qs + lookUp(countryNames, *region).value_or(*region) + u')';
}

QString LanguageOption::flag() const
{
    // The region is a public field and may hold something regionSubtag would not return, so its
    // form is checked before the arithmetic.
    if (!region || region->size() != 2 || !std::all_of(region->cbegin(), region->cend(), isAsciiLetter))
        return {};
    // A regional-indicator symbol is the letter's code plus 127,397.
    const char32_t symbols[] = {char32_t(region->at(0).unicode() + 127397), char32_t(region->at(1).unicode() + 127397)};
    // F is 70 and becomes 127,467, or U+1F1EB. That is beyond 16 bits, so each symbol takes two
    // QChars and the result has a size of four.
    return QString::fromUcs4(symbols, 2);
}

int LanguageOption::compareTo(const LanguageOption& other) const
{
    // Accented capitals come after the plain alphabet: "Anglais (États-Unis)" sorts behind
    // "Anglais (Royaume-Uni)". A result of 0 does not imply equality, as fr-FR and fr_FR share a
    // label but differ in code.
    return QString::compare(detailedLabel(), other.detailedLabel(), Qt::CaseSensitive);
}

QString LanguageOption::languageSubtag(QStringView tag)
{
    return tagParts(tag).first().toLower();
}

std::optional<QString> LanguageOption::regionSubtag(QStringView tag)
{
    const QStringList parts = tagParts(tag);
    // The search starts at the second part, otherwise the language of a plain fr would be taken
    // for a region.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.size() == 2 && isAsciiLetter(part[0]) && isAsciiLetter(part[1]))
            return part.toUpper();
    }
    return std::nullopt;
}

} // namespace lirafon
