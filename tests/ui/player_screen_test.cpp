/*
 * Drives the player screen in a window and checks what the reader sees: the empty view, the
 * header, the marked paragraph, the scrolled view, the failure snack and the hold on the screen
 * saver. A test puts a text into the player, shows the screen, reports words or errors through the
 * fake speech engine, then reads item properties by object name. The search pause runs on the
 * virtual clock while animations and bus traffic need real milliseconds, so one kind of waiting
 * cannot stand in for the other.
 */
#include "player_screen_fixture.h"

using namespace lirafon;
using namespace lirafon::test;

TEST_F(PlayerScreenTest, WithNothingLoadedTheScreenShowsTheEmptyViewWithoutItsButtons)
{
    showPlayer();
    ASSERT_TRUE(item("playerEmpty"));
    EXPECT_EQ(item("playerEmpty")->property("title").toString(), u"Aucun document ouvert"_qs);
    EXPECT_FALSE(item("playerChapters"));
    EXPECT_FALSE(item("playerSearch"));
    EXPECT_FALSE(item("playerMore"));
    EXPECT_TRUE(item("playerBack"));
}

TEST_F(PlayerScreenTest, TheHeaderShowsTheDocumentsFactsAndItsTitleAsWritten)
{
    DocumentContent content;
    content.document.id = u"d-1"_qs;
    content.document.title = u"<b>Titre</b>"_qs;
    content.document.format = DocumentFormat::plainText;
    // 1536 bytes are 1.5 times 1024, hence "1,5 Ko". The estimate of 8 min 14 s is 494 seconds for
    // 1234 words, about 150 words a minute.
    content.document.sizeBytes = 1536;
    content.document.wordCount = 1234;
    content.text = u"Un deux trois."_qs;
    runTask(app->player().open(content));
    showPlayer();
    EXPECT_EQ(textOf("documentTitle"), u"<b>Titre</b>"_qs);
    EXPECT_EQ(item("documentTitle")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(badge("formatBadge"), u"TXT"_qs);
    EXPECT_EQ(badge("sizeBadge"), u"1,5 Ko"_qs);
    EXPECT_EQ(badge("wordsBadge"), u"1\u202F234 mots"_qs);
    EXPECT_EQ(badge("estimateBadge"), u"~ 8 min 14 s"_qs);
    EXPECT_EQ(item("statusPill")->property("label").toString(), u"Prêt à écouter"_qs);

    QMetaObject::invokeMethod(item("playerMore"), "clicked");
    wait(400);
    EXPECT_EQ(textOf("sheetTitle"), u"Ce document"_qs);
}

TEST_F(PlayerScreenTest, WordsMoveTheActiveParagraphTheEmphasisAndTheView)
{
    const QString text = paragraphs(60);
    openStored(text);
    play();
    EXPECT_EQ(activeIndex(), 0);
    EXPECT_EQ(item("statusPill")->property("label").toString(), u"Lecture en cours"_qs);

    hear(text.indexOf(u"avec"_qs), 4);
    QQuickItem* words = item("paragraphText");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->property("textFormat").toInt(), int(Qt::RichText));
    EXPECT_TRUE(words->property("text").toString().contains(u">avec</span>"_qs));

    // A word far down the text: the paragraph becomes active and is brought into view.
    const qreal before = contentY();
    hear(text.indexOf(u"Paragraphe 40 "_qs), 10);
    // The generated paragraphs are numbered from 0, so the one that reads "Paragraphe 40" also has
    // index 40.
    EXPECT_EQ(activeIndex(), 40);
    EXPECT_GT(contentY(), before + 500);
    EXPECT_FALSE(item("followChip"));
}

TEST_F(PlayerScreenTest, AUserScrollStopsTheFollowingUntilTheChipBringsItBack)
{
    const QString text = paragraphs(60);
    openStored(text);
    play();
    // Page keys go to the item with active focus, so the screen must hold it before they are sent.
    view->window()->contentItem()->forceActiveFocus();
    item("playerScreen")->forceActiveFocus();
    QTest::keyClick(view->window(), Qt::Key_PageDown);
    QTest::keyClick(view->window(), Qt::Key_PageDown);
    wait();
    ASSERT_TRUE(item("followChip"));
    const qreal scrolled = contentY();
    EXPECT_GT(scrolled, 0);

    // Speech goes on and the view stays where the user put it.
    hear(text.indexOf(u"Paragraphe 30 "_qs), 10);
    EXPECT_EQ(activeIndex(), 30);
    // The comparison is exact because following would have moved the view towards paragraph 30.
    EXPECT_EQ(contentY(), scrolled);

    QMetaObject::invokeMethod(item("followChip"), "clicked");
    wait(500);
    EXPECT_FALSE(item("followChip"));
    EXPECT_GT(contentY(), scrolled + 300);
}

TEST_F(PlayerScreenTest, WithoutFollowingSpeechTheParagraphIsMarkedButTheViewStays)
{
    app->readerController().changeSettings({{u"followSpeech"_qs, false}});
    const QString text = paragraphs(60);
    openStored(text);
    play();
    const qreal top = contentY();
    hear(text.indexOf(u"Paragraphe 40 "_qs), 10);
    EXPECT_EQ(activeIndex(), 40);
    EXPECT_EQ(contentY(), top);
    EXPECT_FALSE(item("followChip"));
}

TEST_F(PlayerScreenTest, ASearchHitIsRevealedOnce)
{
    const QString text = paragraphs(60);
    openStored(text);
    ReaderController& reader = app->readerController();
    reader.search(text, u"Paragraphe 45 "_qs);
    // The search runs after a pause on the virtual clock; without this step there would be no hit
    // 0 to select.
    clock.advance(ReaderController::searchPauseMs);
    reader.selectHit(0);
    wait(500);
    EXPECT_EQ(activeIndex(), 45);
    const qreal revealed = contentY();
    EXPECT_GT(revealed, 500);

    // Scrolled back to the top, the same hit chosen again is not revealed again.
    QTest::keyClick(view->window(), Qt::Key_Home);
    // Many page steps carry the view far enough up that a second reveal would show as a clear
    // jump.
    for (int i = 0; i < 80; ++i)
        QTest::keyClick(view->window(), Qt::Key_PageUp);
    wait();
    const qreal top = contentY();
    EXPECT_LT(top, revealed);
    reader.selectHit(0);
    wait(500);
    EXPECT_EQ(contentY(), top);
}

TEST_F(PlayerScreenTest, EachFailureShowsOneSnackWithARetry)
{
    openStored(u"Un deux trois."_qs);
    play();
    speech->reportError(u"panne"_qs);
    wait();
    ASSERT_TRUE(snacks());
    EXPECT_EQ(snacks()->message(), u"La lecture s’est interrompue"_qs);
    EXPECT_EQ(snacks()->actionLabel(), u"Réessayer"_qs);
    // The serial tells one snack from the next even when both carry the same message.
    const int first = snacks()->serial();

    // More notifications of the same failure show nothing new.
    app->player().requestSeek(4);
    wait();
    EXPECT_EQ(snacks()->serial(), first);

    // The retry plays again, which clears the failure; a new one is shown again.
    snacks()->act();
    wait();
    EXPECT_FALSE(app->player().hasFailure());
    speech->reportError(u"panne"_qs);
    wait();
    EXPECT_EQ(snacks()->serial(), first + 1);
    EXPECT_TRUE(snacks()->shown());
}

namespace {

// The same over a session bus of the test's own, where a fake screen saver hands out cookies.
// The bus is set before the application first reaches a session bus.
class PlayerScreenAwakeTest : public PlayerScreenTest
{
public:
    // The saver is on the bus and the address is in the environment before the base SetUp starts
    // the application. A skip or a failed assertion returns early, so the application is then not
    // started at all.
    void SetUp() override
    {
        if (!bus.available())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_TRUE(saver.serveOn(bus.connect(u"screensaver"_qs)));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        PlayerScreenTest::SetUp();
    }

    PrivateBus bus;
    // Declared after the bus, so it is destroyed before the bus it is served on.
    FakeScreenSaver saver;
};

} // namespace

TEST_F(PlayerScreenAwakeTest, TheScreenIsKeptAwakeOnlyWhileShownWithTheSettingOn)
{
    app->readerController().changeSettings({{u"keepScreenOn"_qs, true}});
    openStored(u"Un deux trois."_qs);
    // The request crosses the bus asynchronously, so the hold is waited for rather than read at
    // once.
    EXPECT_TRUE(QuickDriver::waitFor([&] { return saver.held.size() == 1; }));
    // A seek keeps the one hold: a second request would reach the saver within this time.
    app->player().requestSeek(3);
    wait(200);
    EXPECT_EQ(saver.held.size(), 1);
    // The peak also reveals a second hold that was taken and given back before held was read.
    EXPECT_EQ(saver.mostHeld, 1);

    app->router().pop();
    EXPECT_TRUE(QuickDriver::waitFor([&] { return saver.held.isEmpty(); }));
}
