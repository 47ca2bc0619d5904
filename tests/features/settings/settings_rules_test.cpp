/*
 * Checks the rules behind the settings pages on plain values, without opening a window. Storage
 * reports become bar segments and category rows, a stored language becomes the entries of the
 * language sheet, and the build's data becomes the maker's line. Two tables drive parameterised
 * suites, whose rows name their own tests through the lambda that ends each instantiation. The
 * plain tests cover the rest, such as title keys, native names and fallbacks for unknown codes.
 */
#include "features/settings/about_build.h"
#include "features/settings/language_choice.h"
#include "features/settings/settings_views.h"
#include "features/settings/storage_usage.h"

#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// The arguments are passed on in the order of the report's fields. All five are qint64, so two of
// them swapped would still compile.
StorageReport reportOf(qint64 library, qint64 scans, qint64 recordings, qint64 database, qint64 cache)
{
    return StorageReport{library, scans, recordings, database, cache};
}

struct WeightCase
{
    const char* name;
    StorageReport report;
    QList<UsageSegment> segments;
};

class UsageWeights : public ::testing::TestWithParam<WeightCase>
{};

} // namespace

// Shares are cut down rather than rounded, and the minimum of 8 is not taken from the others. One
// byte beside 1'000'000 comes to less than 1 and is raised to 8, while the database gets 999, so
// the sum is 1007. Three equal sizes give 333 each and a sum of 999. A category of 0 bytes has no
// segment at all.
TEST_P(UsageWeights, GiveEachCategoryThatTakesSpaceItsShareOfAThousandKeptWithin8And1000)
{
    EXPECT_EQ(usageSegments(GetParam().report), GetParam().segments);
}

using C = StorageCategory;
// The last report holds 2^42 and 2^41 bytes, more than 32 bits can count: two thirds and one third
// give 666 and 333.
INSTANTIATE_TEST_SUITE_P(
    Reports, UsageWeights,
    ::testing::Values(WeightCase{"nothing", reportOf(0, 0, 0, 0, 0), {}},
                      // A single byte keeps a visible sliver beside a million.
                      WeightCase{"sliver", reportOf(1, 0, 0, 1'000'000, 0), {{C::documents, 8}, {C::database, 999}}},
                      WeightCase{"alone", reportOf(0, 0, 0, 0, 5), {{C::cache, 1000}}},
                      WeightCase{"whole_division",
                                 reportOf(1, 1, 1, 0, 0),
                                 {{C::documents, 333}, {C::scans, 333}, {C::recordings, 333}}},
                      WeightCase{"table_order",
                                 reportOf(100, 200, 300, 400, 0),
                                 {{C::documents, 100}, {C::scans, 200}, {C::recordings, 300}, {C::database, 400}}},
                      WeightCase{"beyond_a_terabyte",
                                 reportOf(qint64(1) << 42, 0, 0, 0, qint64(1) << 41),
                                 {{C::documents, 666}, {C::cache, 333}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorageCategories, FollowTheReportInTheirOrder)
{
    // Five different sizes, so that a category reading another one's field shows in the list.
    const StorageReport report = reportOf(1, 2, 3, 4, 5);
    QList<qint64> bytes;
    QStringList titles;
    for (const StorageCategoryLook& look : storageCategories()) {
        bytes.append(bytesOf(report, look.category));
        titles.append(look.titleKey);
    }
    EXPECT_EQ(bytes, (QList<qint64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(titles, (QStringList{u"storage.documents"_qs, u"storage.scans"_qs, u"storage.recordings"_qs,
                                   u"storage.database"_qs, u"storage.cache"_qs}));
}

namespace {

struct LanguageCase
{
    const char* name;
    std::optional<AppLanguage> current;
    // The one entry that cannot be chosen: its position, the system's entry being 0.
    int disabled;
};

class LanguageEntries : public ::testing::TestWithParam<LanguageCase>
{};

} // namespace

// The enumerator of value i - 1 sits at position i, because the system's entry, which has no
// language, takes position 0. Arabic has the value 8 and is therefore entry 9.
TEST_P(LanguageEntries, OfferTheSystemThenTheNineLanguagesWithTheCurrentChoiceDisabled)
{
    const QList<LanguageChoice> choices = languageChoices(GetParam().current);
    ASSERT_EQ(choices.size(), 10);
    EXPECT_FALSE(choices[0].language);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(choices[i].language, AppLanguage(i - 1));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(choices[i].enabled, i != GetParam().disabled) << i;
}

INSTANTIATE_TEST_SUITE_P(Choices, LanguageEntries,
                         ::testing::Values(LanguageCase{"system", std::nullopt, 0},
                                           LanguageCase{"french", AppLanguage::french, 1},
                                           LanguageCase{"english", AppLanguage::english, 2},
                                           LanguageCase{"arabic", AppLanguage::arabic, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterised tests are registered as Choices/LanguageEntries, so this plain test can use
// the same suite name with another fixture.
TEST(LanguageEntries, AsTheSheetReadsThemWithNativeNames)
{
    SettingsViews views;
    const QVariantList entries = views.languageEntries(u"en"_qs);
    QStringList names;
    for (const QVariant& entry : entries)
        names.append(entry.toMap().value(u"nativeName"_qs).toString());
    // The system's entry has no native name, hence the leading empty string.
    EXPECT_EQ(names, (QStringList{QString(), u"Français"_qs, u"English"_qs, u"Ikinyarwanda"_qs, u"Kiswahili"_qs,
                                  u"Lingála"_qs, u"Español"_qs, u"Português"_qs, u"Deutsch"_qs, u"العربية"_qs}));
    EXPECT_TRUE(entries[0].toMap().value(u"enabled"_qs).toBool());
    EXPECT_FALSE(entries[2].toMap().value(u"enabled"_qs).toBool());
    // A stored code that is none of ours counts as the system's choice.
    EXPECT_FALSE(views.languageEntries(u"it"_qs)[0].toMap().value(u"enabled"_qs).toBool());
    // A region does not prevent a match, while an unknown code gives an empty name.
    EXPECT_EQ(views.nativeName(u"pt-BR"_qs), u"Português");
    EXPECT_EQ(views.nativeName(u"it"_qs), QString());
}

TEST(AboutBuild, NamesTheMakerWithWhateverTheBuildGives)
{
    struct Case
    {
        QString name, handle, expected;
    };
    // The handle is put in brackets only beside a name. Alone it is given as it is, and with
    // neither the line is empty.
    for (const Case& c :
         {Case{u"Awa Diallo"_qs, u"@awa"_qs, u"Awa Diallo (@awa)"_qs}, Case{u"Awa Diallo"_qs, {}, u"Awa Diallo"_qs},
          Case{{}, u"@awa"_qs, u"@awa"_qs}, Case{{}, {}, {}}}) {
        AboutBuild about;
        about.makerName = c.name;
        about.makerHandle = c.handle;
        EXPECT_EQ(about.maker(), c.expected) << c.name.toStdString() << " " << c.handle.toStdString();
    }
}

TEST(AboutBuild, TheVersionIsTheProjects)
{
    // Written out here and again for the version tile in the screen tests: both change with the
    // project's version.
    EXPECT_EQ(AboutBuild::current().version, u"1.0.1");
}
