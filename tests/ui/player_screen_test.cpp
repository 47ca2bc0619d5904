#include "app.h"
#include "app_view.h"
#include "core/widgets/snack_host.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"
#include "router/app_router.h"
#include "support/fake_screen_saver.h"
#include "support/fake_speech_engine.h"
#include "support/private_bus.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The first item of that name in the visual tree, shown or (with `shownOnly` false) not.
QQuickItem* findItem(QQuickItem* root, const QString& objectName, bool shownOnly = true)
{
    if (root->objectName() == objectName && (root->isVisible() || !shownOnly))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName, shownOnly))
            return found;
    }
    return nullptr;
}

// The player screen of the real application over a speech engine the test drives in virtual
// time; documents reach the player through the repository.
class PlayerScreenTest : public testing::Test
{
public:
    void SetUp() override
    {
        AppView::Options options;
        options.clock = &clock;
        options.speechEngine = [this] {
            auto engine = std::make_unique<FakeSpeechEngine>(clock);
            speech = engine.get();
            return engine;
        };
        view = AppView::create(std::move(options));
        ASSERT_TRUE(view && view->app());
        app = view->app();
        app->preferences().markOnboardingCompleted();
        view->window()->resize(1000, 700);
        view->window()->show();
        app->router().go(u"/home"_qs);
        wait();
    }

    // Lets the player's steps and then the views settle (reveals take 260 ms).
    void wait(int ms = 60)
    {
        clock.advance(0);
        QTest::qWait(ms);
    }

    QQuickItem* item(const char* objectName) const
    {
        return findItem(view->window()->contentItem(), QString::fromLatin1(objectName));
    }

    QString textOf(const char* objectName) const
    {
        QQuickItem* found = item(objectName);
        return found ? found->property("text").toString() : u"<none>"_qs;
    }

    QString badge(const char* objectName) const
    {
        QQuickItem* found = item(objectName);
        return found ? found->property("label").toString() : u"<none>"_qs;
    }

    // A text of `count` paragraphs, each long enough to wrap.
    static QString paragraphs(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << u"Paragraphe %1 avec assez de mots pour occuper plusieurs lignes du texte lu à voix haute."_qs.arg(
                i);
        return list.join(u"\n\n"_qs);
    }

    void openStored(const QString& text, const QString& title = u"Essai"_qs)
    {
        const ImportOutcome outcome = runTask(app->libraryRepository().importPastedText(text, title));
        const QString id = std::get<ImportedDocument>(outcome).document.id;
        runTask(app->player().open(runTask(app->libraryRepository().open(id))));
        app->readerController().bind(id);
        showPlayer();
    }

    void showPlayer()
    {
        app->router().push(u"/player"_qs);
        wait(400);
    }

    QObject* surfaceModel() const
    {
        QQuickItem* list = item("readingList");
        return list ? list->property("model").value<QObject*>() : nullptr;
    }

    int activeIndex() const { return surfaceModel()->property("activeIndex").toInt(); }
    qreal contentY() const { return item("readingList")->property("contentY").toReal(); }

    // The word of the current utterance that starts at `offset` of the text is heard.
    void hear(qint64 offset, qint64 length = 5)
    {
        const qint64 base = app->player().position() - (app->player().position() - utteranceBase);
        speech->reportRange(offset - base, offset - base + length);
        wait(400);
    }

    void play()
    {
        utteranceBase = app->player().position();
        app->player().requestPlay();
        wait();
    }

    SnackHost* snacks() const
    {
        QQuickItem* snack = findItem(view->window()->contentItem(), u"snack"_qs, false);
        return snack ? snack->parentItem()->property("host").value<SnackHost*>() : nullptr;
    }

    VirtualClock clock;
    FakeSpeechEngine* speech = nullptr;
    std::unique_ptr<AppView> view;
    LirafonApp* app = nullptr;
    qint64 utteranceBase = 0;
};

} // namespace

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
    EXPECT_EQ(activeIndex(), 40);
    EXPECT_GT(contentY(), before + 500);
    EXPECT_FALSE(item("followChip"));
}

TEST_F(PlayerScreenTest, AUserScrollStopsTheFollowingUntilTheChipBringsItBack)
{
    const QString text = paragraphs(60);
    openStored(text);
    play();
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
    clock.advance(ReaderController::searchPauseMs);
    reader.selectHit(0);
    wait(500);
    EXPECT_EQ(activeIndex(), 45);
    const qreal revealed = contentY();
    EXPECT_GT(revealed, 500);

    // Scrolled back to the top, the same hit chosen again is not revealed again.
    QTest::keyClick(view->window(), Qt::Key_Home);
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
    void SetUp() override
    {
        if (!bus.available())
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_TRUE(saver.serveOn(bus.connect(u"screensaver"_qs)));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        PlayerScreenTest::SetUp();
    }

    PrivateBus bus;
    FakeScreenSaver saver;
};

} // namespace

TEST_F(PlayerScreenAwakeTest, TheScreenIsKeptAwakeOnlyWhileShownWithTheSettingOn)
{
    app->readerController().changeSettings({{u"keepScreenOn"_qs, true}});
    openStored(u"Un deux trois."_qs);
    wait(200);
    EXPECT_EQ(saver.held.size(), 1);
    app->player().requestSeek(3);
    wait(200);
    EXPECT_EQ(saver.held.size(), 1);
    EXPECT_EQ(saver.mostHeld, 1);

    app->router().pop();
    wait(400);
    EXPECT_TRUE(saver.held.isEmpty());
}
