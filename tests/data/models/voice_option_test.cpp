/*
 * Checks how voice and language codes from a speech engine become readable French labels, and how
 * a default language and voice are picked from what is available. Codes are split into language
 * and region for display and matching, while the original code is kept as the identity. The choice
 * functions return nothing when no candidate suits.
 */
#include "data/models/voice_defaults.h"
#include "data/models/voice_option.h"

#include <gtest/gtest.h>

using namespace lirafon;

namespace {
// Builds the options from bare codes, in the order given; the selection tests depend on that
// order.
QList<LanguageOption> languages(std::initializer_list<const char16_t*> codes)
{
    QList<LanguageOption> out;
    for (const char16_t* code : codes)
        out.append(LanguageOption::fromCode(QString::fromUtf16(code)));
    return out;
}
} // namespace

TEST(VoiceOption, LabelDropsThePrefixAndTechnicalWords)
{
    // Separators become spaces and the first letter a capital: en-us-x-sfg#male_1-local loses its
    // prefix and "local", leaving "Sfg male 1". The prefix with FR in capitals is not removed.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"fr-fr-x-frc-local", u"Frc"},
        {u"en-us-x-sfg#male_1-local", u"Sfg male 1"},
        {u"fr-FR-Standard-A", u"Fr FR Standard A"},
        {u"fr_frfrx-local", u"Frx"},          // prefix with "_" and no separator after it
        {u"fr-fr-x-local", u"fr-fr-x-local"}, // nothing left: the raw name
        {u"xlocal-network-x", u"Xlocal"},     // only whole words go
        {u"French (France)", u"French (France)"},
        {u"éloïse", u"Éloïse"},
    };
    for (const auto& [name, label] : cases)
        EXPECT_EQ((VoiceOption{QString::fromUtf16(name), u"fr-FR"_qs}.label()), QString::fromUtf16(label))
            << QString::fromUtf16(name).toStdString();
}

TEST(LanguageOption, SubtagsLabelsAndFlags)
{
    struct Case
    {
        const char16_t* code;
        const char16_t* language;
        std::optional<QString> region;
        const char16_t* detailed;
    };
    // The code is kept as given, while the language is put in lowercase and the region in
    // capitals. A script such as Hans is skipped, and the number 419 is not taken as a region.
    // Without a known name, the language shows as its code in capitals.
    const Case cases[] = {
        {u"fr-CA", u"fr", u"CA"_qs, u"Français (Canada)"}, {u"pt_BR", u"pt", u"BR"_qs, u"Portugais (Brésil)"},
        {u"xx-QQ", u"xx", u"QQ"_qs, u"XX (QQ)"},           {u"zh-Hans-CN", u"zh", u"CN"_qs, u"Chinois (Chine)"},
        {u"es-419", u"es", std::nullopt, u"Espagnol"},     {u"EN-us", u"en", u"US"_qs, u"Anglais (États-Unis)"},
        {u"fr", u"fr", std::nullopt, u"Français"},
    };
    for (const Case& c : cases) {
        const LanguageOption option = LanguageOption::fromCode(QString::fromUtf16(c.code));
        EXPECT_EQ(option.code, QString::fromUtf16(c.code));
        EXPECT_EQ(option.language, QString::fromUtf16(c.language));
        EXPECT_EQ(option.region, c.region);
        EXPECT_EQ(option.detailedLabel(), QString::fromUtf16(c.detailed)) << option.code.toStdString();
    }
    // A flag is two regional indicator symbols, counted from U+1F1E6 for A: C is two further,
    // U+1F1E8. The length 2 counts code points, not UTF-16 units.
    EXPECT_EQ(LanguageOption::fromCode(u"fr-CA"_qs).flag(), QString::fromUcs4(U"\U0001F1E8\U0001F1E6", 2));
    EXPECT_EQ(LanguageOption::fromCode(u"fr"_qs).flag(), u""_qs);
    EXPECT_EQ(LanguageOption::fromCode(u"fr-CA"_qs).label(), u"Français"_qs);
}

TEST(LanguageOption, EqualityByCodeAndOrderByDetailedLabel)
{
    const LanguageOption a{u"fr-FR"_qs, u"fr"_qs, u"FR"_qs};
    // Same code but another language and region: equality and hash must ignore both.
    const LanguageOption b{u"fr-FR"_qs, u"xx"_qs, std::nullopt};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // Codes are compared as written, so a hyphen and an underscore make two different options.
    EXPECT_NE(a, LanguageOption::fromCode(u"fr_FR"_qs));

    QList<LanguageOption> list = languages({u"fr-FR", u"de-DE", u"en-GB", u"fr-BE", u"xx"});
    std::sort(list.begin(), list.end(), [](const auto& l, const auto& r) { return l.compareTo(r) < 0; });
    QStringList codes;
    for (const LanguageOption& l : list)
        codes << l.code;
    // "É" sorts after every ASCII letter when comparing code units.
    EXPECT_EQ(codes, (QStringList{u"de-DE"_qs, u"en-GB"_qs, u"fr-BE"_qs, u"fr-FR"_qs, u"xx"_qs}));
}

TEST(VoiceDefaults, LanguageFor)
{
    struct Case
    {
        QList<LanguageOption> languages;
        QStringList preferred;
        std::optional<QString> expected;
    };
    // Preferred tags are tried in turn. For a tag, an exact match comes first, then for French the
    // region FR, then the option without region, then the first one of the same language. With
    // fr-BE wanted and fr-CA and fr-CH on offer, fr-CA wins by its place in the list.
    const Case cases[] = {
        {languages({u"en-GB", u"fr-CA", u"fr-FR"}), {u"fr-BE"_qs}, u"fr-FR"_qs},
        {languages({u"fr-CA", u"fr-CH"}), {u"fr-BE"_qs}, u"fr-CA"_qs},
        {languages({u"de-DE"}), {u"fr-FR"_qs, u"en-US"_qs}, std::nullopt},
        {languages({u"fr-FR", u"fr-CA"}), {u"fr_ca"_qs}, u"fr-CA"_qs}, // exact, after normalising
        {languages({u"fr-CH", u"fr-BE", u"fr-FR"}), {u"fr-BE"_qs}, u"fr-BE"_qs},
        {languages({u"fr-CH", u"fr", u"fr-CA"}), {u"fr-BE"_qs}, u"fr"_qs},       // no FR: the one without region
        {languages({u"de-DE", u"en-US"}), {u"fr"_qs, u"en-GB"_qs}, u"en-US"_qs}, // next tag when none match
        {languages({u"fr-CA"}), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<LanguageOption> found = VoiceDefaults::languageFor(c.languages, c.preferred);
        // Comparing codes as optionals lets "nothing found" be an expected result like the others.
        EXPECT_EQ(found ? std::optional<QString>(found->code) : std::nullopt, c.expected)
            << c.preferred.join(u',').toStdString();
    }
}

TEST(VoiceDefaults, VoiceForTakesTheFirstLocalNonNetworkVoice)
{
    // The first voice contains "local" but also "network", so it is passed over. The second
    // matches although written in capitals, and it comes before the third, which would also
    // qualify.
    const QList<VoiceOption> voices = {{u"fr-fr-x-frd-network-local"_qs, u"fr-FR"_qs},
                                       {u"fr-fr-x-frc-LOCAL"_qs, u"fr-FR"_qs},
                                       {u"fr-fr-x-fra-local"_qs, u"fr-FR"_qs}};
    EXPECT_EQ(VoiceDefaults::voiceFor(voices)->name, u"fr-fr-x-frc-LOCAL"_qs);
    // A voice marked neither local nor network is not assumed to be local.
    EXPECT_EQ(VoiceDefaults::voiceFor({{u"fr-fr-x-frd-network"_qs, u"fr-FR"_qs}, {u"French"_qs, u"fr"_qs}}),
              std::nullopt);
}
