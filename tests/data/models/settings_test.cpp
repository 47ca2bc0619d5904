/*
 * Checks how reading and speech settings are turned into JSON text and back, along with their
 * labels and stored names. Decoding is tolerant field by field: a value of the wrong type leaves
 * the default, a number out of range is brought to the nearest bound, and a text that is no JSON
 * object gives the defaults throughout. Encoding is strict, with a fixed key order and exact text.
 * Settings are changed through copyWith, which returns a modified copy and from which most
 * expected values here are built.
 */
#include "data/models/appearance_mode.h"
#include "data/models/reading_settings.h"
#include "data/models/speech_settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

TEST(ReadingSettings, UnreadableTextsGiveTheDefaults)
{
    // Some of these are broken JSON, others are valid JSON whose root is not an object. Both kinds
    // must end in the defaults without an exception.
    for (const QString& text : {u""_qs, u"not json"_qs, u"[]"_qs, u"42"_qs, u"\"text\""_qs, u"null"_qs, u"{"_qs}) {
        EXPECT_EQ(ReadingSettings::decode(text), ReadingSettings{}) << text.toStdString();
        EXPECT_EQ(SpeechSettings::decode(text), SpeechSettings{}) << text.toStdString();
    }
}

TEST(ReadingSettings, DecodesEachFieldLeniently)
{
    struct Case
    {
        const char16_t* json;
        ReadingSettings expected;
    };
    // Expected values start from the defaults, so a row also checks that the fields it does not
    // name stayed untouched.
    const ReadingSettings d;
    // The bounds are 0.8 to 2.0 for the text scale and 1.2 to 2.2 for the line height: 5 becomes
    // 2.0, and 1.0 becomes 1.2. Types are not converted, so "1.5" is no number and 1 is no
    // boolean. Enumeration names are case-sensitive, and unknown keys are ignored.
    const Case cases[] = {
        {u"{\"textScale\": 5}", d.copyWith({.textScale = 2.0})},
        {u"{\"textScale\": 0.1, \"lineHeight\": 9}", d.copyWith({.textScale = 0.8, .lineHeight = 2.2})},
        {u"{\"lineHeight\": 1.0}", d.copyWith({.lineHeight = 1.2})},
        {u"{\"textScale\": \"1.5\", \"lineHeight\": null}", d},
        {u"{\"typeface\": 3, \"justify\": \"yes\"}", d},
        {u"{\"typeface\": \"serif\", \"width\": \"wide\", \"justify\": true}",
         d.copyWith({.typeface = ReadingTypeface::serif, .width = ReadingWidth::wide, .justify = true})},
        {u"{\"typeface\": \"Serif\", \"width\": \"huge\"}", d},
        {u"{\"followSpeech\": false, \"keepScreenOn\": true, \"other\": 1}",
         d.copyWith({.followSpeech = false, .keepScreenOn = true})},
        {u"{\"followSpeech\": 0, \"keepScreenOn\": 1}", d},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadingSettings::decode(QString::fromUtf16(c.json)), c.expected)
            << QString::fromUtf16(c.json).toStdString();
}

TEST(SpeechSettings, DecodesEachFieldLeniently)
{
    struct Case
    {
        const char16_t* json;
        SpeechSettings expected;
    };
    const SpeechSettings d;
    // In the first row two bad fields do not spoil the good one: the pause is still read, and
    // 250.9 is cut to 250 ms. A pause ends at 1500 ms at most, and a negative one gives the
    // default of zero. Rate 3 comes down to 2.0, pitch 0.1 goes up to 0.5 and volume -1 goes up to
    // 0.
    const Case cases[] = {
        {u"{\"rate\": \"fast\", \"sentencePauseMs\": 250.9, \"sentenceBySentence\": \"true\"}",
         d.copyWith({.sentencePause = 250ms})},
        {u"{\"rate\": 3, \"pitch\": 0.1, \"volume\": -1}", d.copyWith({.rate = 2.0, .pitch = 0.5, .volume = 0.0})},
        {u"{\"rate\": 0.75, \"pitch\": 1.25, \"volume\": 0.5}",
         d.copyWith({.rate = 0.75, .pitch = 1.25, .volume = 0.5})},
        {u"{\"sentencePauseMs\": 99999}", d.copyWith({.sentencePause = 1500ms})},
        {u"{\"sentencePauseMs\": -3.7}", d},
        {u"{\"sentencePauseMs\": \"250\"}", d},
        {u"{\"sentenceBySentence\": true}", d.copyWith({.sentenceBySentence = true})},
        {u"{\"sentenceBySentence\": 1}", d},
        {u"{\"languageCode\": \"fr-FR\", \"voiceName\": \"fr-fr-x-frc-local\"}",
         d.copyWith({.languageCode = u"fr-FR"_qs, .voiceName = u"fr-fr-x-frc-local"_qs})},
        {u"{\"languageCode\": null, \"voiceName\": 7}", d},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeechSettings::decode(QString::fromUtf16(c.json)), c.expected)
            << QString::fromUtf16(c.json).toStdString();
}

TEST(Settings, EncodeWritesTheKeysInFieldOrderAndReadsBack)
{
    // No field may be forgotten here: one missing from either encode or decode shows up in the
    // text or in the round trip, provided its value differs from the default.
    const ReadingSettings reading = ReadingSettings{}.copyWith({.textScale = 1.25,
                                                                .lineHeight = 1.8,
                                                                .typeface = ReadingTypeface::monospace,
                                                                .width = ReadingWidth::narrow,
                                                                .justify = true,
                                                                .followSpeech = false,
                                                                .keepScreenOn = true});
    // The text is compared as a whole, so the key order is part of the contract. QJsonObject sorts
    // its keys, and writing through it alone would give another order.
    EXPECT_EQ(reading.encode(), u"{\"textScale\":1.25,\"lineHeight\":1.8,\"typeface\":\"monospace\",\"width\":"
                                u"\"narrow\",\"justify\":true,\"followSpeech\":false,\"keepScreenOn\":true}"_qs);
    EXPECT_EQ(ReadingSettings::decode(reading.encode()), reading);
    EXPECT_EQ(ReadingSettings::decode(ReadingSettings{}.encode()), ReadingSettings{});

    // The voice name carries quotes, a line break and accented letters: the first two must be
    // escaped, the accents stay as they are.
    const SpeechSettings speech = SpeechSettings{}.copyWith({.rate = 1.5,
                                                             .pitch = 0.9,
                                                             .volume = 0.7,
                                                             .sentencePause = 300ms,
                                                             .sentenceBySentence = true,
                                                             .languageCode = u"fr-CA"_qs,
                                                             .voiceName = u"Zoé \"québécoise\"\n"_qs});
    EXPECT_EQ(speech.encode(), u"{\"rate\":1.5,\"pitch\":0.9,\"volume\":0.7,\"sentencePauseMs\":300,"
                               u"\"sentenceBySentence\":true,\"languageCode\":\"fr-CA\","
                               u"\"voiceName\":\"Zoé \\\"québécoise\\\"\\n\"}"_qs);
    EXPECT_EQ(SpeechSettings::decode(speech.encode()), speech);
    // Whole numbers are written without a decimal part, and an unset language or voice is written
    // as null instead of being left out.
    EXPECT_EQ(SpeechSettings{}.encode(), u"{\"rate\":1,\"pitch\":1,\"volume\":1,\"sentencePauseMs\":0,"
                                         u"\"sentenceBySentence\":false,\"languageCode\":null,\"voiceName\":null}"_qs);
    EXPECT_EQ(SpeechSettings::decode(SpeechSettings{}.encode()), SpeechSettings{});
}

TEST(SpeechSettings, CopyWithClearsTheVoiceOnlyOnRequest)
{
    const SpeechSettings voiced = SpeechSettings{}.copyWith({.languageCode = u"fr"_qs, .voiceName = u"a"_qs});
    // Leaving voiceName out means keeping it, so removing it takes a separate flag. When both are
    // given the flag wins, and the language is not affected.
    const SpeechSettings cleared = voiced.copyWith({.voiceName = u"b"_qs, .clearVoice = true});
    EXPECT_EQ(cleared.voiceName, std::nullopt);
    EXPECT_EQ(cleared.languageCode, u"fr"_qs);
    EXPECT_EQ(voiced.copyWith({.rate = 2.0}).voiceName, u"a"_qs);
    // A copy with no changes must equal its source, the chosen voice included.
    EXPECT_EQ(voiced.copyWith({}), voiced);
}

TEST(SpeechSettings, RateLabel)
{
    // The decimal sign is a comma. Whole rates show one decimal and the others two, so 1.5 reads
    // 1,50 and 2.0 reads 2,0.
    const std::pair<double, const char16_t*> cases[] = {
        {1.0, u"1,0×"}, {1.25, u"1,25×"}, {1.5, u"1,50×"}, {0.5, u"0,50×"}, {2.0, u"2,0×"}};
    for (const auto& [rate, label] : cases)
        EXPECT_EQ(SpeechSettings{}.copyWith({.rate = rate}).rateLabel(), QString::fromUtf16(label)) << rate;
}

TEST(Settings, EqualSettingsHashAlike)
{
    const SpeechSettings a = SpeechSettings{}.copyWith({.voiceName = u"v"_qs});
    // b is rebuilt from text and shares no construction step with a, so equality and hash must
    // come from the values.
    const SpeechSettings b = SpeechSettings::decode(a.encode());
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, SpeechSettings{});
    const ReadingSettings r = ReadingSettings{}.copyWith({.width = ReadingWidth::wide});
    EXPECT_EQ(qHash(r), qHash(ReadingSettings::decode(r.encode())));
}

TEST(SettingsEnums, LabelsAndStoredNames)
{
    EXPECT_EQ(label(ReadingTypeface::system), u"Système"_qs);
    EXPECT_EQ(label(ReadingTypeface::serif), u"Avec empattements"_qs);
    EXPECT_EQ(label(ReadingTypeface::monospace), u"Chasse fixe"_qs);
    // The system typeface names no family, leaving the choice to the platform; an empty string
    // would be a different answer.
    EXPECT_EQ(fontFamily(ReadingTypeface::system), std::nullopt);
    EXPECT_EQ(fontFamily(ReadingTypeface::serif), u"serif"_qs);
    EXPECT_EQ(fontFamily(ReadingTypeface::monospace), u"monospace"_qs);

    EXPECT_EQ(label(ReadingWidth::narrow), u"Étroite"_qs);
    EXPECT_EQ(label(ReadingWidth::medium), u"Moyenne"_qs);
    EXPECT_EQ(label(ReadingWidth::wide), u"Large"_qs);
    EXPECT_EQ(maxWidth(ReadingWidth::narrow), 520);
    EXPECT_EQ(maxWidth(ReadingWidth::medium), 700);
    EXPECT_EQ(maxWidth(ReadingWidth::wide), 980);

    // Unlike the two enumerations above, appearance modes give a translation key and not the
    // displayed text.
    EXPECT_EQ(labelKey(AppearanceMode::system), u"settings.themeSystem"_qs);
    EXPECT_EQ(labelKey(AppearanceMode::light), u"settings.themeLight"_qs);
    EXPECT_EQ(labelKey(AppearanceMode::dark), u"settings.themeDark"_qs);
    EXPECT_EQ(labelKey(AppearanceMode::sepia), u"settings.themeSepia"_qs);

    EXPECT_EQ(fromStorage<AppearanceMode>(u"sepia"), AppearanceMode::sepia);
    // Stored names are case-sensitive, so "Dark" is unknown and gives the fallback of its type, as
    // a missing value does. That fallback is system for the appearance and the typeface, and
    // medium for the width.
    EXPECT_EQ(fromStorage<AppearanceMode>(u"Dark"), AppearanceMode::system);
    EXPECT_EQ(fromStorage<AppearanceMode>(std::nullopt), AppearanceMode::system);
    EXPECT_EQ(fromStorage<ReadingWidth>(u"narrow"), ReadingWidth::narrow);
    EXPECT_EQ(fromStorage<ReadingWidth>(std::nullopt), ReadingWidth::medium);
    EXPECT_EQ(fromStorage<ReadingTypeface>(u""), ReadingTypeface::system);
    EXPECT_EQ(enumName(AppearanceMode::dark), u"dark"_qs);
}
