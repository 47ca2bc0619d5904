/*
 * Pins down how a language is chosen and how texts are looked up in it. The AppLanguages tests
 * cover codes, names and locales, parsing a language tag, and choosing a language from a stored
 * choice plus the system's list. The AppStrings tests then look up keys for a given language: most
 * use the table from smallTable, so that fallbacks, placeholders and plurals do not depend on the
 * shipped wording, and the last two use the bundled tables.
 */
#include "core/i18n/app_strings.h"

#include <array>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace lirafon;

TEST(AppLanguage, CodesAndNamesFollowTheDeclarationOrder)
{
    EXPECT_EQ(AppLanguages::code(AppLanguage::french), u"fr");
    EXPECT_EQ(AppLanguages::code(AppLanguage::kinyarwanda), u"rw");
    EXPECT_EQ(AppLanguages::code(AppLanguage::arabic), u"ar");
    EXPECT_EQ(AppLanguages::nativeName(AppLanguage::lingala), u"Lingála");
    EXPECT_EQ(AppLanguages::nativeName(AppLanguage::arabic), u"العربية");
    EXPECT_EQ(AppLanguages::locale(AppLanguage::portuguese).language(), QLocale::Portuguese);
    EXPECT_EQ(AppLanguages::locale(AppLanguage::swahili).language(), QLocale::Swahili);
}

TEST(AppLanguage, FromCodeMatchesTheLanguagePartOnly)
{
    // The part before the first '-' or '_' is matched whatever its case and whatever follows it:
    // "EN_us" gives english. That part must match whole, so "fra" is not taken for "fr", and "-fr"
    // has nothing before its separator.
    const std::pair<std::optional<QString>, std::optional<AppLanguage>> cases[] = {
        {u"pt-BR"_qs, AppLanguage::portuguese},
        {u"EN_us"_qs, AppLanguage::english},
        {u"de-CH-1901"_qs, AppLanguage::german},
        {u"rw"_qs, AppLanguage::kinyarwanda},
        {u"ar_EG"_qs, AppLanguage::arabic},
        {u"zh"_qs, std::nullopt},
        {u""_qs, std::nullopt},
        {u"-fr"_qs, std::nullopt},
        {u"fra"_qs, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(AppLanguages::fromCode(code), expected) << code.value_or(u"<none>"_qs).toStdString();
}

TEST(AppLanguage, ResolveTakesTheChoiceThenTheSystemsFirstKnownLanguageThenFrench)
{
    EXPECT_EQ(AppLanguages::resolve(u"de"_qs, {u"en-US"_qs}), AppLanguage::german);
    // "zh-CN" is skipped as unknown and "pt-BR" is the first known entry, so "en" further down
    // does not count.
    EXPECT_EQ(AppLanguages::resolve(std::nullopt, {u"zh-CN"_qs, u"pt-BR"_qs, u"en"_qs}), AppLanguage::portuguese);
    EXPECT_EQ(AppLanguages::resolve(std::nullopt, {u"zh"_qs, u"ja"_qs}), AppLanguage::french);
    EXPECT_EQ(AppLanguages::resolve(std::nullopt, {}), AppLanguage::french);
    // An unknown choice counts as no choice: the system's list is still asked before French is
    // used.
    EXPECT_EQ(AppLanguages::resolve(u"zh"_qs, {u"sw-KE"_qs}), AppLanguage::swahili);
}

namespace {

// French holds every key, English only the plural pair and the other languages nothing, so each
// step of the fallback can be reached.
StringTable smallTable()
{
    return StringTable({
        {AppLanguage::french,
         {{u"nav.home"_qs, u"Accueil"_qs},
          {u"pair.one"_qs, u"{count} chose"_qs},
          {u"pair.other"_qs, u"{count} choses"_qs},
          {u"two"_qs, u"{name} : {count} ({name})"_qs},
          {u"braces"_qs, u"{{count}} {} {count"_qs}}},
        {AppLanguage::english, {{u"pair.one"_qs, u"{count} thing"_qs}, {u"pair.other"_qs, u"{count} things"_qs}}},
    });
}

} // namespace

TEST(AppStrings, MissingTextFallsBackToFrenchThenToTheKey)
{
    const StringTable table = smallTable();
    EXPECT_EQ(AppStrings(AppLanguage::english, table).call(u"nav.home"_qs), u"Accueil");
    EXPECT_EQ(AppStrings(AppLanguage::lingala, table).call(u"nav.home"_qs), u"Accueil");
    EXPECT_EQ(AppStrings(AppLanguage::english, table).call(u"nav.nowhere"_qs), u"nav.nowhere");
    EXPECT_EQ(AppStrings(AppLanguage::english, StringTable({})).call(u"nav.home"_qs), u"nav.home");
}

TEST(AppStrings, PlaceholdersAreReplacedInOnePass)
{
    const AppStrings strings(AppLanguage::french, smallTable());
    // A value that looks like a placeholder must come out as written. Replacing name first and
    // then count over the result would give "3 : 3 (3)".
    EXPECT_EQ(strings.call(u"two"_qs, {{u"name"_qs, u"{count}"_qs}, {u"count"_qs, 3}}), u"{count} : 3 ({count})");
    // A placeholder without an argument stays in the text, and an argument without a placeholder
    // is ignored.
    EXPECT_EQ(strings.call(u"two"_qs, {{u"name"_qs, u"A"_qs}, {u"unused"_qs, 1}}), u"A : {count} (A)");
    EXPECT_EQ(strings.call(u"two"_qs, {{u"count"_qs, 2.5}, {u"name"_qs, -7}}), u"-7 : 2.5 (-7)");
    // Only a complete {name} counts: the inner part of "{{count}}" is replaced and the outer
    // braces stay, while "{}" and the unclosed "{count" are left alone.
    EXPECT_EQ(strings.call(u"braces"_qs, {{u"count"_qs, 4}}), u"{4} {} {count");
    EXPECT_EQ(strings.call(u"two"_qs), u"{name} : {count} ({name})");
}

TEST(AppStrings, PluralTakesOneOnlyForExactlyOneInEveryLanguage)
{
    const StringTable table = smallTable();
    const AppStrings french(AppLanguage::french, table);
    const AppStrings english(AppLanguage::english, table);
    EXPECT_EQ(french.plural(u"pair"_qs, 1), u"1 chose");
    // Zero takes the ".other" form in French too, although French grammar would use the singular
    // there.
    EXPECT_EQ(french.plural(u"pair"_qs, 0), u"0 choses");
    EXPECT_EQ(french.plural(u"pair"_qs, -1), u"-1 choses");
    EXPECT_EQ(english.plural(u"pair"_qs, 0), u"0 things");
    EXPECT_EQ(english.plural(u"pair"_qs, 2), u"2 things");
    // The number picks the form, here "pair.one", but a count argument from the caller replaces
    // the number in the text.
    EXPECT_EQ(english.plural(u"pair"_qs, 1, {{u"count"_qs, u"one"_qs}}), u"one thing");
    // Neither half of the pair exists, so the result is the key that was built, "two.one", and not
    // the "two" that was passed.
    EXPECT_EQ(french.plural(u"two"_qs, 1), u"two.one");
}

TEST(AppStrings, BundledFrenchTexts)
{
    const AppStrings french;
    EXPECT_EQ(french.plural(u"files.count"_qs, 0), u"0 fichiers");
    EXPECT_EQ(french.plural(u"files.count"_qs, 1), u"1 fichier");
    EXPECT_EQ(french.call(u"library.noMatch"_qs, {{u"query"_qs, u"abc"_qs}}),
              u"Rien ne correspond à « abc » dans cette catégorie.");
    EXPECT_EQ(french.call(u"library.noMatch"_qs), u"Rien ne correspond à « {query} » dans cette catégorie.");
    // The seconds are passed as text because the number 5 would lose its leading zero.
    EXPECT_EQ(french.call(u"player.sleep.inMinutes"_qs, {{u"minutes"_qs, 4}, {u"seconds"_qs, u"05"_qs}}),
              u"Arrêt dans 4 min 05.");
    EXPECT_EQ(french.call(u"home.heroTitle"_qs), u"Écoutez vos\ndocuments");
    // Escapes make the typographic apostrophe and the one-character ellipsis explicit; their ASCII
    // lookalikes would be hard to tell apart here.
    EXPECT_EQ(french.call(u"player.more"_qs).toUtf8(), "Plus d\u2019options");
    EXPECT_EQ(french.call(u"home.opening"_qs).toUtf8(), "Ouverture\u2026");
}

// The bundled tables are read on first lookup, one language at a time, from whichever thread
// asks first: readers that race on a first lookup all see the whole table.
TEST(AppStrings, BundledLanguagesReadOnFirstLookupAgreeAcrossThreads)
{
    const AppLanguage languages[] = {AppLanguage::arabic, AppLanguage::german, AppLanguage::french};
    std::vector<std::thread> readers;
    std::array<std::array<QString, std::size(languages)>, 8> seen;
    for (std::size_t r = 0; r < seen.size(); ++r) {
        // r is captured by value because the loop goes on changing it. Each reader writes only its
        // own row, so seen needs no lock.
        readers.emplace_back([&seen, &languages, r] {
            for (std::size_t l = 0; l < std::size(languages); ++l)
                seen[r][l] = AppStrings(languages[l]).call(u"nav.library"_qs);
        });
    }
    // Joining makes the rows complete before they are read below, and a std::thread destroyed
    // while still joinable would end the program.
    for (std::thread& reader : readers)
        reader.join();
    for (const auto& row : seen) {
        EXPECT_EQ(row[0], u"المكتبة");
        EXPECT_EQ(row[1], u"Bibliothek");
        EXPECT_EQ(row[2], u"Bibliothèque");
    }
}
