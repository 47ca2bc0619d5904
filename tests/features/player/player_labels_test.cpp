/*
 * Pins the French texts the player shows: the header's status pill, counts and estimates, the
 * sleep timer, the voice sheet's values and the mini player's line. The label functions take their
 * values as arguments, so no player is needed, and the tests mostly walk tables of inputs and
 * expected texts. Each table row opens a trace, so a failure tells which state or text it belongs
 * to.
 */
#include "features/player/player_labels.h"

#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

// Made on first use: the string tables are resources, registered once the program runs.
const AppStrings& frenchStrings()
{
    // A namespace-level constant would be built before main, when the resources may not be
    // registered yet; a local static waits for the first call and is then shared by the tests.
    static const AppStrings strings;
    return strings;
}

// The narrow no-break space that groups thousands in French. Named because it looks like an
// ordinary space in a literal.
const QString nnbsp = QString(QChar(0x202F));

} // namespace

TEST(PlayerLabelsTest, TheHeaderTellsStateAndFacts)
{
    // Colors are theme names, not values. The literals are char16_t pointers, which fromUtf16
    // reads up to their terminating zero.
    struct Pill
    {
        PlaybackStatus status;
        const char16_t* label;
        const char16_t* color;
        const char16_t* background;
        bool pulsing;
    };
    // Preparing and playing pulse, the other states stay still. Playing and completed share their
    // colors, so the label and the pulse are what tell them apart.
    const QList<Pill> pills = {
        {PlaybackStatus::idle, u"Prêt à écouter", u"textSecondary", u"sunken", false},
        {PlaybackStatus::preparing, u"Préparation…", u"info", u"infoSoft", true},
        {PlaybackStatus::playing, u"Lecture en cours", u"success", u"successSoft", true},
        {PlaybackStatus::paused, u"Lecture en pause", u"warning", u"warningSoft", false},
        {PlaybackStatus::completed, u"Lecture terminée", u"success", u"successSoft", false},
        {PlaybackStatus::failed, u"Lecture interrompue", u"danger", u"dangerSoft", false},
    };
    for (const Pill& expected : pills) {
        SCOPED_TRACE(enumName(expected.status).toStdString());
        const PlayerLabels::StatusPill pill = PlayerLabels::statusPill(frenchStrings(), expected.status);
        EXPECT_EQ(pill.label, QString::fromUtf16(expected.label));
        EXPECT_EQ(pill.color, QString::fromUtf16(expected.color));
        EXPECT_EQ(pill.background, QString::fromUtf16(expected.background));
        EXPECT_EQ(pill.pulsing, expected.pulsing);
    }
    EXPECT_EQ(PlayerLabels::wordsLabel(frenchStrings(), 1234), u"1"_qs + nnbsp + u"234 mots"_qs);
    EXPECT_EQ(PlayerLabels::wordsLabel(frenchStrings(), 1), u"1 mot"_qs);
    // 494 s is 8 * 60 + 14.
    EXPECT_EQ(PlayerLabels::estimateLabel(494s), u"~ 8 min 14 s"_qs);
}

TEST(PlayerLabelsTest, SleepTimerTexts)
{
    using Mode = SleepTimer::Mode;
    struct Case
    {
        Mode mode;
        std::optional<Duration> remaining;
        const char16_t* label;
        const char16_t* status;
    };
    // The short label rounds down to one unit: 59.9 s gives "59 s", 60 s switches to minutes, and
    // 14 min 59 s stays "14 min". The status keeps the seconds and pads them to two digits after
    // minutes, as in "4 min 05 s". Chapter end and no timer have no remaining time, so their texts
    // must not need one.
    const QList<Case> cases = {
        {Mode::chapterEnd, std::nullopt, u"Fin ch.", u"La lecture s’arrêtera à la fin du chapitre en cours."},
        {Mode::none, std::nullopt, u"Minuterie", u"Aucune minuterie en cours."},
        {Mode::after, 59s + 900ms, u"59 s", u"Arrêt dans 59 s."},
        {Mode::after, 60s, u"1 min", u"Arrêt dans 1 min 00 s."},
        {Mode::after, 4min + 5s, u"4 min", u"Arrêt dans 4 min 05 s."},
        {Mode::after, 5min + 30s, u"5 min", u"Arrêt dans 5 min 30 s."},
        {Mode::after, 14min + 59s, u"14 min", u"Arrêt dans 14 min 59 s."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.label).toStdString());
        EXPECT_EQ(PlayerLabels::sleepLabel(frenchStrings(), c.mode, c.remaining), QString::fromUtf16(c.label));
        EXPECT_EQ(PlayerLabels::sleepStatus(frenchStrings(), c.mode, c.remaining), QString::fromUtf16(c.status));
    }
}

TEST(PlayerLabelsTest, TransportAndVoiceSheetValues)
{
    EXPECT_EQ(PlayerLabels::pitchLabel(1.0), u"1,0"_qs);
    // A slider can leave a small floating-point residue, which one decimal hides.
    EXPECT_EQ(PlayerLabels::pitchLabel(0.7000001), u"0,7"_qs);
    EXPECT_EQ(PlayerLabels::volumeLabel(0.8), u"80 %"_qs);
    EXPECT_EQ(PlayerLabels::volumeLabel(0.0), u"0 %"_qs);
    // No pause between sentences is told in a word; other values are milliseconds shown as seconds
    // with two decimals, so 250 gives "0,25 s".
    EXPECT_EQ(PlayerLabels::breathLabel(frenchStrings(), 0), u"Aucune"_qs);
    EXPECT_EQ(PlayerLabels::breathLabel(frenchStrings(), 250), u"0,25 s"_qs);
    EXPECT_EQ(PlayerLabels::breathLabel(frenchStrings(), 1500), u"1,50 s"_qs);
    // Halves round up: 42.5 gives the same text as 43, and 0.5 below gives 1. Comparing two
    // labels, or just the start of one, leaves the spacing before the percent sign open.
    EXPECT_EQ(PlayerLabels::percentLabel(frenchStrings(), 0.425), PlayerLabels::percentLabel(frenchStrings(), 0.43));
    EXPECT_TRUE(PlayerLabels::percentLabel(frenchStrings(), 0.005).startsWith(u"1"_qs));
    EXPECT_TRUE(PlayerLabels::percentLabel(frenchStrings(), 0.0).startsWith(u"0"_qs));
    EXPECT_EQ(PlayerLabels::remainingLabel(frenchStrings(), 190s), u"reste ~ 3 min 10 s"_qs);

    // fr-FR has a region and gets its flag; plain fr has none and shows the name alone. A code
    // missing from the list, like de-DE, or an empty one falls back to "Voix".
    const QList<LanguageOption> languages = {
        {u"en-GB"_qs, u"en"_qs, u"GB"_qs}, {u"fr-FR"_qs, u"fr"_qs, u"FR"_qs}, {u"fr"_qs, u"fr"_qs, std::nullopt}};
    EXPECT_EQ(PlayerLabels::languageButton(frenchStrings(), languages, u"fr-FR"_qs), u"🇫🇷 Français"_qs);
    EXPECT_EQ(PlayerLabels::languageButton(frenchStrings(), languages, u"fr"_qs), u"Français"_qs);
    EXPECT_EQ(PlayerLabels::languageButton(frenchStrings(), languages, u"de-DE"_qs), u"Voix"_qs);
    EXPECT_EQ(PlayerLabels::languageButton(frenchStrings(), languages, QString()), u"Voix"_qs);
}

TEST(PlayerLabelsTest, TheMiniPlayersStatusLine)
{
    // Given to every state but one row, to show that the chapter title replaces the status just
    // while playing. Without a title, playing falls back to its own text.
    const std::optional<QString> chapter = u"Chapitre 2"_qs;
    struct Case
    {
        PlaybackStatus status;
        std::optional<QString> chapter;
        const char16_t* line;
    };
    const QList<Case> cases = {
        {PlaybackStatus::idle, chapter, u"Prêt à écouter"},
        {PlaybackStatus::preparing, chapter, u"Préparation…"},
        {PlaybackStatus::playing, chapter, u"Chapitre 2"},
        {PlaybackStatus::playing, std::nullopt, u"Lecture en cours"},
        {PlaybackStatus::paused, chapter, u"En pause"},
        {PlaybackStatus::completed, chapter, u"Terminé"},
        {PlaybackStatus::failed, chapter, u"Lecture interrompue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        EXPECT_EQ(PlayerLabels::miniStatus(frenchStrings(), c.status, c.chapter), QString::fromUtf16(c.line));
    }
}
