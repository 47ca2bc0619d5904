/*
 * Drives the settings page through its real QML scene: the tests click items found by object name,
 * let the events run, then compare what the scene shows with what the controllers, the router and
 * the preferences hold. Each test begins with a fresh view from the fixture, and calling start()
 * again builds another one on the same profile, which serves as a restart. Item pointers belong to
 * the view they were found in, so they are looked up again after a restart.
 */
#include "features/settings/appearance_controller.h"
#include "screen_fixture.h"
#include "support/file_helpers.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

// With a statically linked QML module the plugin has to be referenced by name, or the linker may
// drop it and the import fails at run time.
Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;
using test::QuickDriver;

namespace {

class SettingsScreenTest : public test::SettingsScreenFixture
{
protected:
    // Gives null when no shown card has that mode. The cards share one object name, so the mode
    // property tells them apart.
    QQuickItem* card(const QString& mode)
    {
        for (QQuickItem* item : ui().findAll(u"appearanceCard"_qs)) {
            if (item->property("mode").toString() == mode)
                return item;
        }
        return nullptr;
    }

    static QString preferencesFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/preferences.json"_qs;
    }

    // Opens the language sheet from its tile.
    QList<QQuickItem*> openLanguages()
    {
        ui().click(ui().find(u"languageTile"_qs));
        QuickDriver::settle();
        return sheetRows();
    }
};

} // namespace

TEST_F(SettingsScreenTest, ShowsItsFourSectionsWithTheirTilesAndTheProjectsVersion)
{
    open(u"/settings"_qs);
    ASSERT_TRUE(ui().find(u"settingsScreen"_qs));
    // The titles come in tree order, so this checks the order of the sections as well as their
    // wording.
    EXPECT_EQ(texts(u"settingsSectionTitle"_qs),
              (QStringList{u"APPARENCE"_qs, u"LECTURE"_qs, u"DONNÉES"_qs, u"LIRAFON"_qs}));
    EXPECT_EQ(ui().findAll(u"appearanceCard"_qs).size(), 4);
    for (const char* tile : {"voiceTile", "languageTile", "privacyTile", "storageTile", "replayTile", "versionTile"})
        EXPECT_TRUE(ui().find(QString::fromLatin1(tile))) << tile;
    EXPECT_EQ(ui().find(u"versionTile"_qs)->property("trailing").toString(), u"1.0.1");
    // No maker is named by default: neither its tile nor the footer's second line.
    EXPECT_FALSE(ui().find(u"makerTile"_qs));
    EXPECT_FALSE(ui().find(u"footerMaker"_qs));
    EXPECT_EQ(ui().text(u"footerTagline"_qs), u"Lirafon · Lire, écouter, apprendre");
}

// The choice is checked in three places, namely the controller, the theme seen from QML and the
// cards, since one of them could lag behind the others.
TEST_F(SettingsScreenTest, AnAppearanceAppliesAtOnceSurvivesARestartAndTheCurrentOneWritesNothing)
{
    open(u"/settings"_qs);
    QQuickItem* screen = ui().find(u"settingsScreen"_qs);
    EXPECT_EQ(card(u"system"_qs)->property("selected"), true);
    ui().click(card(u"dark"_qs));
    QuickDriver::settle(300);
    EXPECT_EQ(app().appearanceController().modeName(), u"dark");
    EXPECT_EQ(evaluate(screen, u"Theme.dark"_qs), true);
    EXPECT_EQ(card(u"dark"_qs)->property("selected"), true);
    EXPECT_EQ(card(u"system"_qs)->property("selected"), false);

    // Both the file's bytes and the spy are taken after the first click, so they measure the
    // second one alone: choosing the current mode again must neither signal nor rewrite the file.
    const QByteArray stored = test::readFile(preferencesFile());
    QSignalSpy changed(&app().appearanceController(), &AppearanceController::changed);
    ui().click(card(u"dark"_qs));
    QuickDriver::settle(100);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(test::readFile(preferencesFile()), stored);

    // The old view is destroyed before the new one is made, so the mode can only come back from
    // the profile on disk.
    start();
    EXPECT_EQ(app().appearanceController().modeName(), u"dark");
}

TEST_F(SettingsScreenTest, TheAppearanceCardsAreTwoARowBelow520PixelsAndFourFrom520)
{
    // Below 600 pixels the page keeps 20 on each side.
    for (const auto& [windowWidth, perRow] : {std::pair{559, 2}, std::pair{560, 4}}) {
        // The width is given to a new start instead of resizing the open window, so each layout is
        // built from nothing at its own size.
        start(windowWidth, 900);
        open(u"/settings"_qs);
        ASSERT_EQ(ui().find(u"appearancePicker"_qs)->width(), windowWidth - 40);
        const QList<QQuickItem*> cards = ui().findAll(u"appearanceCard"_qs);
        ASSERT_EQ(cards.size(), 4);
        // Cards are on the same row when they have the same y, which takes the first card in tree
        // order as the start of the first row.
        const qreal firstRow = cards[0]->y();
        int onFirstRow = 0;
        for (QQuickItem* item : cards) {
            if (item->y() == firstRow)
                ++onFirstRow;
            // The gaps of 8 come off before the width is shared. At 559 the picker has 519, so two
            // cards get (519 - 8) / 2 = 255.5 each. At 560 it has 520, and four get (520 - 24) / 4
            // = 124.
            EXPECT_NEAR(item->width(), (windowWidth - 40 - (perRow - 1) * 8.0) / perRow, 0.01);
        }
        EXPECT_EQ(onFirstRow, perRow) << windowWidth;
    }
}

TEST_F(SettingsScreenTest, TheLanguageSheetSwitchesTheTextsAtOnceMirrorsArabicAndTheSystemEntryForgetsTheChoice)
{
    open(u"/settings"_qs);
    QQuickItem* screen = ui().find(u"settingsScreen"_qs);
    EXPECT_EQ(ui().find(u"languageTile"_qs)->property("subtitle").toString(), u"Langue du système");

    // With no stored choice the system's entry is the current one, hence disabled. The rows are
    // collected again at each opening, as those of a closed sheet may be gone.
    QList<QQuickItem*> rows = openLanguages();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0]->property("label").toString(), u"Langue du système");
    EXPECT_FALSE(rows[0]->isEnabled());
    EXPECT_EQ(rows[2]->property("label").toString(), u"English");
    EXPECT_TRUE(rows[2]->isEnabled());
    ui().click(rows[2]);
    QuickDriver::settle();
    EXPECT_EQ(evaluate(screen, u"Strings.language"_qs).toString(), u"en");
    EXPECT_EQ(texts(u"settingsSectionTitle"_qs).first(), u"APPEARANCE");
    EXPECT_EQ(ui().find(u"languageTile"_qs)->property("subtitle").toString(), u"English");
    // The language code is what is stored, not the name shown on the tile.
    EXPECT_EQ(app().preferences().readLanguage(), u"en"_qs);

    rows = openLanguages();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_TRUE(rows[0]->isEnabled());
    EXPECT_FALSE(rows[2]->isEnabled());
    // Row 9 is the last language, Arabic, the one that mirrors the layout.
    ui().click(rows[9]);
    QuickDriver::settle();
    EXPECT_EQ(evaluate(screen, u"Strings.isRightToLeft"_qs), true);
    EXPECT_EQ(evaluate(screen, u"LayoutMirroring.enabled"_qs), true);
    // The tiles' icons go to the right edge.
    QQuickItem* tile = ui().find(u"languageTile"_qs);
    QQuickItem* title = test::QuickDriver::findIn(tile, u"tileTitle"_qs);
    // The right end of the title is mapped into the tile: past the middle shows that the text
    // moved over, and at least 40 short of the edge leaves the icon its room.
    EXPECT_GT(title->mapToItem(tile, QPointF(title->width(), 0)).x(), tile->width() / 2);
    EXPECT_LT(title->mapToItem(tile, QPointF(title->width(), 0)).x(), tile->width() - 40);

    rows = openLanguages();
    ui().click(rows[0]);
    QuickDriver::settle();
    // Going back to the system removes the stored value instead of storing a code for it, so the
    // optional is empty.
    EXPECT_FALSE(app().preferences().readLanguage());
    EXPECT_EQ(app().appearanceController().languageCode(), QString());
    EXPECT_EQ(evaluate(screen, u"Strings.isRightToLeft"_qs), false);
}

TEST_F(SettingsScreenTest, PrivacyShowsTenCardsAndNoneSpeaksOfAPhone)
{
    open(u"/settings"_qs);
    ui().click(ui().find(u"privacyTile"_qs));
    QuickDriver::settle(500);
    EXPECT_EQ(app().router().location(), u"/settings/privacy");
    EXPECT_EQ(ui().findAll(u"privacyCard"_qs).size(), 10);
    // Ten titles and ten bodies make the 20 texts. Counting them first keeps the loop below from
    // passing on an empty list.
    const QStringList all = texts(u"privacyTitle"_qs) + texts(u"privacyBody"_qs);
    EXPECT_EQ(all.size(), 20);
    for (const QString& text : all) {
        // The words are looked for as parts of words and without regard to case, so “désinstall”
        // also finds “désinstallation”.
        for (const char* word : {"android", "téléphone", "désinstall", "en ligne", "google", "samsung", "carte sd"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(word), Qt::CaseInsensitive)) << text.toStdString();
    }
    // Back to the settings, where it came from.
    ui().click(ui().find(u"backButton"_qs));
    QuickDriver::settle(500);
    EXPECT_EQ(app().router().location(), u"/settings");
}

TEST_F(SettingsScreenTest, ReplayingTheIntroductionKeepsEveryRouteOnItUntilItIsFinished)
{
    open(u"/settings"_qs);
    ui().click(ui().find(u"replayTile"_qs));
    QuickDriver::settle(500);
    EXPECT_EQ(app().router().location(), u"/onboarding");
    EXPECT_FALSE(app().preferences().hasCompletedOnboarding());
    // The location is read right after go(), without letting events run: the redirection has to
    // happen inside the call, as long as the completed mark is missing.
    app().router().go(u"/home"_qs);
    EXPECT_EQ(app().router().location(), u"/onboarding");
    app().router().go(u"/settings"_qs);
    EXPECT_EQ(app().router().location(), u"/onboarding");
}

TEST_F(SettingsScreenTest, TheVoiceTileOpensThePlayersVoiceSheetOverTheSettings)
{
    open(u"/settings"_qs);
    ui().click(ui().find(u"voiceTile"_qs));
    QuickDriver::settle();
    EXPECT_EQ(ui().text(u"sheetTitle"_qs), u"Voix et lecture");
    // The sheet is not a page of its own, so the route does not change beneath it.
    EXPECT_EQ(app().router().location(), u"/settings");
}
