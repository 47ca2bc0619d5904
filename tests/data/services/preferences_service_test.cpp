/*
 * Checks that settings come back from the JSON file under the home folder with defaults, limits
 * and types applied, and that an unusable file is refused. The service gives typed settings, while
 * the store shows the raw keys, which lets a test plant a value below the service or see what the
 * service wrote. Creating a second service stands for a restart, as it loads the file anew. The
 * tests share one default path, so those expecting defaults or making a pipe there need it to be
 * empty when they start.
 */
#include "data/services/preferences_service.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

void writePreferencesFile(const QByteArray& bytes)
{
    test::writeFile(PreferencesStore::defaultPath(), bytes);
}

QByteArray preferencesFile()
{
    return test::readFile(PreferencesStore::defaultPath());
}

} // namespace

TEST(PreferencesService, FreshInstallationReadsTheDefaults)
{
    const PreferencesService preferences = PreferencesService::create();
    EXPECT_FALSE(preferences.hasCompletedOnboarding());
    EXPECT_FALSE(preferences.readLanguage());
    EXPECT_EQ(preferences.readDailyGoal(), 15min);
    EXPECT_EQ(preferences.readAppearance(), AppearanceMode::system);
    EXPECT_EQ(preferences.readSpeechSettings(), SpeechSettings());
    EXPECT_EQ(preferences.readReadingSettings(), ReadingSettings());
    EXPECT_EQ(PreferencesStore::defaultPath(), QDir::homePath() + u"/.config/lirafon/preferences.json"_qs);
    EXPECT_FALSE(QFile::exists(PreferencesStore::defaultPath())); // reading writes nothing
}

TEST(PreferencesService, ValuesSurviveARestartAndClearRemovesThemAll)
{
    {
        PreferencesService preferences = PreferencesService::create();
        preferences.markOnboardingCompleted();
        preferences.writeLanguage(u"ar"_qs);
        preferences.writeDailyGoal(45min);
        preferences.writeAppearance(AppearanceMode::sepia);
        SpeechSettings speech;
        speech.rate = 1.25;
        speech.voiceName = u"fr-fr-x-frc-local"_qs;
        preferences.writeSpeechSettings(speech);
        ReadingSettings reading;
        reading.width = ReadingWidth::wide;
        preferences.writeReadingSettings(reading);
    }
    // The first service is gone at the end of the block above, so these values can come only from
    // the file.
    PreferencesService preferences = PreferencesService::create();
    EXPECT_TRUE(preferences.hasCompletedOnboarding());
    EXPECT_EQ(preferences.readLanguage(), u"ar"_qs);
    EXPECT_EQ(preferences.readDailyGoal(), 45min);
    EXPECT_EQ(preferences.readAppearance(), AppearanceMode::sepia);
    EXPECT_EQ(preferences.readSpeechSettings().rate, 1.25);
    EXPECT_EQ(preferences.readSpeechSettings().voiceName, u"fr-fr-x-frc-local"_qs);
    EXPECT_EQ(preferences.readReadingSettings().width, ReadingWidth::wide);

    preferences.writeLanguage(std::nullopt);
    preferences.resetOnboarding();
    EXPECT_FALSE(preferences.readLanguage());
    EXPECT_FALSE(PreferencesService::create().hasCompletedOnboarding());
    EXPECT_FALSE(PreferencesService::create().readLanguage());

    preferences.writeLanguage(u"fr"_qs);
    preferences.clear();
    const PreferencesService restarted = PreferencesService::create();
    EXPECT_FALSE(restarted.readLanguage());
    EXPECT_EQ(restarted.readDailyGoal(), 15min);
    EXPECT_EQ(restarted.readAppearance(), AppearanceMode::system);
    EXPECT_EQ(restarted.readSpeechSettings(), SpeechSettings());
    // readDailyGoal gives 15 minutes for a missing key and for a stored 15 alike, so the key
    // itself is looked up to prove that clear removed it.
    EXPECT_FALSE(PreferencesStore::load(PreferencesStore::defaultPath()).intValue(u"daily_goal_minutes"_qs));
}

TEST(PreferencesService, DailyGoalIsKeptWithinItsRange)
{
    PreferencesStore store = PreferencesStore::load(PreferencesStore::defaultPath());
    // The limits apply on reading too, as the file may hold any number: 3 and -7 are raised to 5,
    // 500 is lowered to 240, and both ends of the range pass unchanged.
    const std::pair<qint64, std::chrono::minutes> stored[] = {
        {3, 5min}, {500, 240min}, {5, 5min}, {240, 240min}, {-7, 5min}};
    for (const auto& [minutes, read] : stored) {
        store.setInt(u"daily_goal_minutes"_qs, minutes);
        EXPECT_EQ(PreferencesService(store).readDailyGoal(), read) << minutes;
    }

    PreferencesService preferences = PreferencesService::create();
    // Goals are stored as whole minutes, cut down rather than rounded, and kept within 5 to 240:
    // 61 min 59 s gives 61, 90 s gives 5, and 10 h, which is 600 minutes, gives 240.
    const std::pair<Duration, qint64> written[] = {{90s, 5}, {61min + 59s, 61}, {10h, 240}, {-1min, 5}};
    for (const auto& [goal, minutes] : written) {
        preferences.writeDailyGoal(goal);
        EXPECT_EQ(PreferencesStore::load(PreferencesStore::defaultPath()).intValue(u"daily_goal_minutes"_qs), minutes)
            << goal.count();
    }
}

TEST(PreferencesService, UnreadableStoredValuesGiveTheDefaults)
{
    // The file itself is valid JSON, so the load succeeds and each bad value falls back on its
    // own. The text "[1]" does parse, but to an array, which holds no named settings.
    writePreferencesFile(R"({"theme_mode": "Dark", "speech_settings": "pas du JSON", "reading_settings": "[1]"})");
    const PreferencesService preferences = PreferencesService::create();
    EXPECT_EQ(preferences.readAppearance(), AppearanceMode::system);
    EXPECT_EQ(preferences.readSpeechSettings(), SpeechSettings());
    EXPECT_EQ(preferences.readReadingSettings(), ReadingSettings());
}

TEST(PreferencesStore, ReadsOnlyTheTypeAKeyHolds)
{
    writePreferencesFile(R"({"b": true, "i": 12, "f": 1.5, "s": "texte", "n": null, "huge": 1e300})");
    const PreferencesStore store = PreferencesStore::load(PreferencesStore::defaultPath());
    EXPECT_EQ(store.boolValue(u"b"_qs), true);
    EXPECT_EQ(store.intValue(u"i"_qs), 12);
    EXPECT_EQ(store.stringValue(u"s"_qs), u"texte"_qs);
    EXPECT_FALSE(store.intValue(u"b"_qs));
    EXPECT_FALSE(store.intValue(u"f"_qs));
    // 1e300 is far beyond 64 bits, so it is refused instead of being cut to fit.
    EXPECT_FALSE(store.intValue(u"huge"_qs));
    EXPECT_FALSE(store.stringValue(u"i"_qs));
    EXPECT_FALSE(store.boolValue(u"n"_qs));
    EXPECT_FALSE(store.boolValue(u"absent"_qs));
}

TEST(PreferencesStore, UnreadableFileFailsTheLoadAndIsKept)
{
    // An object cut short, a root that is not an object, and bytes that are not UTF-8. The bytes
    // are compared afterwards because a failed load must not replace what the user had.
    for (const QByteArray& content :
         {QByteArray("{\"language\": \"fr\""), QByteArray("[1, 2]"), QByteArray("\xff\xfe")}) {
        writePreferencesFile(content);
        EXPECT_THROW(PreferencesService::create(), PreferencesError) << content.toStdString();
        EXPECT_EQ(preferencesFile(), content);
    }
}

// A pipe would block the start-up until someone writes to it, and a device might never end.
TEST(PreferencesStore, AFileThatIsNotARegularFileFailsTheLoad)
{
    QDir().mkpath(QFileInfo(PreferencesStore::defaultPath()).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(PreferencesStore::defaultPath()).constData(), 0600), 0);
    EXPECT_THROW(PreferencesService::create(), PreferencesError);
    // symlink fails on a path that is already taken, so the pipe has to go first.
    QFile::remove(PreferencesStore::defaultPath());
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(PreferencesStore::defaultPath()).constData()), 0);
    EXPECT_THROW(PreferencesService::create(), PreferencesError);
}
