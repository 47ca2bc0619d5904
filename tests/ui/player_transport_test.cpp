/*
 * Tests the controls around the reading: the transport bar, the progress slider, the mini player,
 * the voice and sleep sheets, and the keys. Documents are built in memory and opened straight in
 * the player, so a test picks its text and chapters freely. An action comes in as an emitted
 * signal, a mouse event, a key or a direct player request, and is then checked both in the
 * player's state and in the items shown. The fake engine can be held in its preparing state until
 * release() is called, which lets tests look at the controls before speech is ready.
 */
#include "features/player/sleep_timer.h"
#include "player_screen_fixture.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <algorithm>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The transport bar, the mini player, the voice and sleep sheets and the player's keys.
class PlayerTransportTest : public PlayerScreenTest
{
public:
    // Configures the fake engine with two languages and one voice for each. holdEngine is read
    // here, so a subclass has to set it before the engine is prepared; PlayerPreparingTest does so
    // in its constructor.
    void prepareEngine(FakeSpeechEngine& engine) override
    {
        engine.hold = holdEngine;
        engine.languageList = {LanguageOption::fromCode(u"en-GB"_qs), LanguageOption::fromCode(u"fr-FR"_qs)};
        engine.voiceList = {{u"fr-fr-x-frc-local"_qs, u"fr-FR"_qs}, {u"en-gb-x-gba-local"_qs, u"en-GB"_qs}};
    }

    // Builds a document that the library does not know. The chapters are taken as given, so their
    // offsets must fit the text passed with them.
    static DocumentContent content(const QString& text, QList<Chapter> chapters = {})
    {
        DocumentContent loaded;
        loaded.document.id = u"d-1"_qs;
        loaded.document.title = u"Essai"_qs;
        loaded.text = text;
        loaded.chapters = std::move(chapters);
        return loaded;
    }

    void load(DocumentContent loaded)
    {
        runTask(app->player().open(std::move(loaded)));
        wait();
    }

    // Returns false for a missing item as well as for a disabled one. Where the difference
    // matters, ask item() too.
    bool enabled(const char* objectName) const
    {
        QQuickItem* found = item(objectName);
        return found && found->isEnabled();
    }

    // Emits the item's clicked signal directly, which bypasses hit testing, focus and the enabled
    // state. Use tap() when one of those is part of what is tested. A failed assertion leaves this
    // helper but not the calling test.
    void click(const char* objectName)
    {
        QQuickItem* found = item(objectName);
        ASSERT_TRUE(found) << objectName;
        QMetaObject::invokeMethod(found, "clicked");
        wait(300);
    }

    // A real mouse click in the middle of the item.
    void tap(const char* objectName)
    {
        QQuickItem* found = item(objectName);
        ASSERT_TRUE(found) << objectName;
        // The centre is mapped to scene coordinates because the mouse event is sent to the window
        // and not to the item.
        const QPointF centre = found->mapToScene(QPointF(found->width() / 2, found->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        wait(300);
    }

    // Walks the item tree depth first, a parent before its children, and collects the visible
    // items of that name. A hidden item is left out, yet its children are still visited. Without a
    // starting item the walk covers the whole window, open sheets included.
    QList<QQuickItem*> items(const QString& objectName, QQuickItem* from = nullptr) const
    {
        QList<QQuickItem*> found;
        QQuickItem* root = from ? from : view->window()->contentItem();
        if (root->objectName() == objectName && root->isVisible())
            found.append(root);
        for (QQuickItem* child : root->childItems())
            found += items(objectName, child);
        return found;
    }

    QStringList selectedChips(const QString& objectName) const
    {
        QStringList selected;
        for (QQuickItem* chip : items(objectName)) {
            if (chip->property("selected").toBool())
                selected.append(chip->property("text").toString());
        }
        return selected;
    }

    QString sheetSubtitle() const
    {
        QQuickItem* sheet = findItem(view->window()->contentItem(), u"sheetTitle"_qs);
        return sheet ? sheet->parentItem()->childItems().last()->property("text").toString() : u"<none>"_qs;
    }

    // The key goes to the window, which hands it to the item with active focus; what it does
    // therefore depends on the focus left by earlier steps.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view->window(), key, modifiers);
        wait(300);
    }

    // Six sentences starting at 0, 4, 10, 17, 25 and 31, with a length of 35. The tests use these
    // offsets as they are: 17, the start of "Quatre.", is where the second chapter begins, so a
    // change to this text breaks them.
    const QString twoChapters = u"Un. Deux. Trois. Quatre. Cinq. Six."_qs;
    bool holdEngine = false;
};

class PlayerPreparingTest : public PlayerTransportTest
{
public:
    // The base members are initialised before this body runs, so the assignment replaces their
    // default of false.
    PlayerPreparingTest() { holdEngine = true; }
};

} // namespace

TEST_F(PlayerTransportTest, TheControlRowFollowsTheChaptersAndThePosition)
{
    struct Case
    {
        const char* what;
        QList<Chapter> chapters;
        bool chapterSteps;
    };
    // A single chapter counts like none, since there is no other chapter to step to. The
    // two-chapter case splits the 35 characters at 17 without a gap.
    const QList<Case> cases = {
        {"no chapter", {}, false},
        {"one chapter", {{0, u"Début"_qs, 0, 35, false}}, false},
        {"two chapters", {{0, u"Début"_qs, 0, 17, false}, {1, u"Suite"_qs, 17, 35, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(content(twoChapters, c.chapters));
        showPlayer();
        EXPECT_EQ(bool(item("previousChapterButton")), c.chapterSteps);
        EXPECT_EQ(bool(item("nextChapterButton")), c.chapterSteps);
        EXPECT_EQ(bool(item("restartButton")), !c.chapterSteps);
        EXPECT_EQ(bool(item("stopButton")), !c.chapterSteps);
        EXPECT_TRUE(enabled("previousSentenceButton"));
        EXPECT_TRUE(enabled("nextSentenceButton"));
        // Leaving the player lets the next case open the screen anew with its own chapters.
        app->router().pop();
        wait(300);
    }

    // At the very start restart and stop are disabled; after a word they are not.
    EXPECT_FALSE(enabled("restartButton"));
    load(content(twoChapters));
    showPlayer();
    EXPECT_FALSE(enabled("restartButton"));
    EXPECT_FALSE(enabled("stopButton"));
    play();
    // The word at 4, "Deux." with its five characters, moves the position off the start, and that
    // enables both buttons.
    hear(4, 5);
    EXPECT_TRUE(enabled("restartButton"));
    EXPECT_TRUE(enabled("stopButton"));
}

TEST_F(PlayerTransportTest, WithoutWordProgressTheLineTellsTheReadingGoesOn)
{
    load(content(twoChapters));
    showPlayer();
    EXPECT_TRUE(item("progressLine"));
    EXPECT_FALSE(item("progressSlider"));
    EXPECT_EQ(textOf("progressCaption"), u"Lecture en cours…"_qs);
    EXPECT_TRUE(item("progressLine")->property("indeterminate").toBool());
    // Playing and pausing here reports no word through hear(), so the caption has no progress to
    // show and stays as it was.
    play();
    app->player().requestPause();
    wait();
    EXPECT_EQ(textOf("progressCaption"), u"Lecture en cours…"_qs);

    // From two chunks on, the line shows the section reached.
    load(content(u"Une phrase assez longue pour remplir un morceau. "_qs.repeated(80)));
    // The sentence has 49 characters with its trailing space, so 80 copies make 3920, enough for
    // more than one chunk.
    EXPECT_GE(app->player().chunkCount(), 2);
    EXPECT_EQ(textOf("progressCaption"),
              u"Progression par section · ce moteur vocal ne signale pas le mot en cours"_qs);
    EXPECT_FALSE(item("progressLine")->property("indeterminate").toBool());
}

TEST_F(PlayerTransportTest, DraggingTheSliderToTheMiddleSeeksThere)
{
    // 2500 words of four characters, space included, give 10000, so the middle of the slider
    // stands for offset 5000. The words start at multiples of four.
    const QString text = u"mot "_qs.repeated(2500);
    ASSERT_EQ(text.size(), 10000);
    load(content(text));
    showPlayer();
    play();
    // The slider takes the place of the plain line once the engine has reported a word.
    hear(4, 3);
    ASSERT_TRUE(item("progressSlider"));
    EXPECT_TRUE(item("progressPercent"));
    QQuickItem* slider = item("progressSlider");
    const QPointF middle = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2));
    // The drag starts at a tenth of the width and passes a point halfway to the middle, so the
    // slider receives several moves and not one jump.
    const QPointF start = slider->mapToScene(QPointF(slider->width() * 0.1, slider->height() / 2));
    // Remembers the length of the request log, so that just the requests made during the drag are
    // examined below.
    const qsizetype before = speech->requests.size();
    QTest::mousePress(view->window(), Qt::LeftButton, {}, start.toPoint());
    QTest::mouseMove(view->window(), ((start + middle) / 2).toPoint());
    QTest::mouseMove(view->window(), middle.toPoint());
    QTest::mouseRelease(view->window(), Qt::LeftButton, {}, middle.toPoint());
    wait();
    EXPECT_NEAR(double(app->player().position()), 5000.0, 10.0);

    // Each step stopped the reading and started it again under the thumb; only the last reading
    // goes on, and its words move the position.
    const QStringList during = speech->requests.mid(before);
    const qsizetype restarts = during.filter(QRegularExpression(u"^speak "_qs)).size();
    EXPECT_GE(restarts, 2);
    EXPECT_EQ(during.count(u"stop"_qs), restarts);
    const qint64 position = app->player().position();
    // A logged request is "speak " and the spoken text. Taking those 6 characters off its length
    // gives the length of the utterance, and the same stretch of the document must begin exactly
    // at the new position.
    EXPECT_EQ(during.last(), u"speak "_qs + text.mid(position, during.last().size() - 6));
    // The last utterance begins at the seek position and not at 0, so the base is moved before a
    // word is reported by its place in the document.
    utteranceBase = position;
    hear(position + 4, 3);
    EXPECT_EQ(app->player().position(), position + 4);
}

TEST_F(PlayerPreparingTest, WhilePreparingThePlayButtonsWaitAndShowTheRing)
{
    load(content(twoChapters));
    app->router().go(u"/home"_qs);
    wait(400);
    ASSERT_TRUE(item("miniPlayer"));
    EXPECT_EQ(textOf("miniStatus"), u"Prêt à écouter"_qs);
    // The request is left pending: the engine is held, so the status stays "preparing" until
    // release().
    app->player().requestPlay();
    wait();
    EXPECT_EQ(app->player().statusName(), u"preparing"_qs);
    EXPECT_FALSE(enabled("miniPlayButton"));
    EXPECT_EQ(textOf("miniStatus"), u"Préparation…"_qs);

    showPlayer();
    EXPECT_FALSE(enabled("playButton"));
    EXPECT_TRUE(item("playButtonRing"));
    // Space does nothing while preparing.
    press(Qt::Key_Space);
    EXPECT_EQ(app->player().statusName(), u"preparing"_qs);

    speech->release();
    wait(400);
    // The play requested earlier goes ahead by itself. Had Space been taken as a pause or a second
    // press, the status would differ.
    EXPECT_EQ(app->player().statusName(), u"playing"_qs);
    EXPECT_TRUE(enabled("playButton"));
    EXPECT_FALSE(item("playButtonRing"));
}

TEST_F(PlayerTransportTest, TheMiniPlayerTellsTheStateAndFoldsAwayWhenUnloaded)
{
    load(content(twoChapters, {{0, u"Début"_qs, 0, 17, false}, {1, u"Suite"_qs, 17, 35, false}}));
    app->router().go(u"/home"_qs);
    wait(400);
    EXPECT_EQ(textOf("miniTitle"), u"Essai"_qs);
    play();
    // While playing, the status line carries the name of the chapter being read, here the one from
    // 0 to 17.
    EXPECT_EQ(textOf("miniStatus"), u"Début"_qs);
    QMetaObject::invokeMethod(item("miniPlayButton"), "clicked");
    wait();
    EXPECT_EQ(textOf("miniStatus"), u"En pause"_qs);
    // After offset 30 only "Six." is left, so a single finished utterance completes the document.
    runTask(app->player().seekTo(30));
    app->player().requestPlay();
    wait();
    speech->finishUtterance();
    wait();
    EXPECT_EQ(app->player().statusName(), u"completed"_qs);
    EXPECT_EQ(textOf("miniStatus"), u"Terminé"_qs);

    // Unloaded, it folds away through the heights between.
    QQuickItem* mini = item("miniPlayer");
    const qreal full = mini->height();
    EXPECT_GT(full, 40);
    QList<qreal> heights;
    // Records the height at each change. A value strictly between 0 and the full height shows that
    // the player folds gradually and does not vanish in one step.
    const QMetaObject::Connection folding =
        QObject::connect(mini, &QQuickItem::heightChanged, [&] { heights.append(mini->height()); });
    runTask(app->player().unload());
    EXPECT_TRUE(QuickDriver::waitFor([&] { return mini->height() == 0; }));
    // The lambda refers to the local list while the item outlives this test body, so the
    // connection must end here.
    QObject::disconnect(folding);
    EXPECT_TRUE(std::any_of(heights.begin(), heights.end(), [&](qreal h) { return h > 0 && h < full; }));
}

TEST_F(PlayerTransportTest, TheLanguageButtonNamesTheChosenLanguageOrSaysVoice)
{
    load(content(twoChapters));
    showPlayer();
    EXPECT_EQ(textOf("languageButton"), u"Voix"_qs);
    app->player().requestSettings({{u"languageCode"_qs, u"fr-FR"_qs}});
    wait();
    EXPECT_EQ(textOf("languageButton"), u"🇫🇷 Français"_qs);
    // The engine offers no German, so the button falls back to the general word instead of naming
    // a language that cannot be spoken.
    app->player().requestSettings({{u"languageCode"_qs, u"de-DE"_qs}});
    wait();
    EXPECT_EQ(textOf("languageButton"), u"Voix"_qs);
    EXPECT_EQ(textOf("speedButton"), u"1,0×"_qs);
    EXPECT_EQ(textOf("sleepButton"), u"Minuterie"_qs);
}

TEST_F(PlayerPreparingTest, TheVoiceSheetFollowsTheEngineAndStoresEachChange)
{
    load(content(twoChapters));
    showPlayer();
    // The voice sheet opens from the speed button even though the engine is held and has no
    // languages to list yet.
    click("speedButton");
    ASSERT_EQ(textOf("sheetTitle"), u"Voix et lecture"_qs);
    EXPECT_TRUE(item("noLanguages"));
    EXPECT_TRUE(items(u"languageChip"_qs).isEmpty());

    // The engine gets ready: the chips replace the notice, the sheet stays.
    speech->release();
    wait(300);
    EXPECT_EQ(textOf("sheetTitle"), u"Voix et lecture"_qs);
    EXPECT_FALSE(item("noLanguages"));
    EXPECT_EQ(items(u"languageChip"_qs).size(), 2);

    // Two arrow steps from 1.0 on the focused speed slider: 1.25 selects no preset.
    QQuickItem* rate = findItem(item("rateSlider"), u"rateSlider"_qs)->childItems().at(1);
    rate->forceActiveFocus();
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(app->player().rate(), 1.25);
    EXPECT_TRUE(selectedChips(u"ratePreset"_qs).isEmpty());
    // Read back from the preferences, which shows that the change was stored at once and not when
    // the sheet closes.
    EXPECT_DOUBLE_EQ(app->preferences().readSpeechSettings().rate, 1.25);
    QMetaObject::invokeMethod(items(u"ratePreset"_qs).last(), "clicked");
    wait();
    EXPECT_EQ(selectedChips(u"ratePreset"_qs), QStringList{u"Rapide"_qs});

    // A language shows its voices; a voice takes its locale's language; a language drops the voice.
    const auto choose = [&](const QString& objectName, const QString& text) {
        // Chips are matched by their exact label, with two spaces between flag and name. A label
        // that no chip carries clicks nothing, and the checks that follow then fail.
        for (QQuickItem* chip : items(objectName)) {
            if (chip->property("text").toString() == text)
                QMetaObject::invokeMethod(chip, "clicked");
        }
        wait();
    };
    EXPECT_TRUE(items(u"voiceChip"_qs).isEmpty());
    choose(u"languageChip"_qs, u"🇫🇷  Français (France)"_qs);
    EXPECT_EQ(app->player().languageCode(), u"fr-FR"_qs);
    // The engine has two voices, but just one belongs to the chosen fr-FR.
    ASSERT_EQ(items(u"voiceChip"_qs).size(), 1);
    choose(u"voiceChip"_qs, u"Frc"_qs);
    EXPECT_EQ(app->player().voiceName(), u"fr-fr-x-frc-local"_qs);
    EXPECT_EQ(selectedChips(u"voiceChip"_qs), QStringList{u"Frc"_qs});
    EXPECT_EQ(selectedChips(u"languageChip"_qs), QStringList{u"🇫🇷  Français (France)"_qs});
    choose(u"languageChip"_qs, u"🇬🇧  Anglais (Royaume-Uni)"_qs);
    EXPECT_EQ(app->player().languageCode(), u"en-GB"_qs);
    // The French voice does not fit English, so the voice is left empty rather than replaced by
    // the English one.
    EXPECT_EQ(app->player().voiceName(), QString());

    // Space on the focused switch row toggles it (and does not reach the player).
    item("sentenceMode")->forceActiveFocus();
    press(Qt::Key_Space);
    // Had the key reached the player, it would have started the reading.
    EXPECT_EQ(app->player().statusName(), u"idle"_qs);
    const SpeechSettings stored = app->preferences().readSpeechSettings();
    EXPECT_TRUE(stored.sentenceBySentence);
    EXPECT_EQ(stored.languageCode, u"en-GB"_qs);
    EXPECT_FALSE(stored.voiceName);
    // The last preset, "Rapide", had set 1.5, and the language and voice changes since then left
    // it alone.
    EXPECT_DOUBLE_EQ(stored.rate, 1.5);
}

TEST_F(PlayerTransportTest, TheVoiceSheetOpensOverAnyScreen)
{
    // As another screen does: it holds the player's sheets and opens one over itself, with no
    // document loaded and the engine not yet started.
    const QString location = app->router().location();
    QQmlComponent component(&view->engine());
    component.setData("import Lirafon\nPlayerSheets {}", QUrl());
    // Created without a parent, so the pointer owns the sheets and removes them when the test
    // ends.
    const std::unique_ptr<QObject> sheets(component.create());
    ASSERT_TRUE(sheets) << component.errorString().toStdString();
    // Functions written in QML take their arguments as QVariant, hence the wrapped item.
    QMetaObject::invokeMethod(sheets.get(), "showVoiceSheet",
                              Q_ARG(QVariant, QVariant::fromValue(view->window()->contentItem())));
    wait(300);
    EXPECT_EQ(textOf("sheetTitle"), u"Voix et lecture"_qs);
    // Both languages are there without a document, so opening the sheet is enough to get the
    // engine's list.
    EXPECT_EQ(items(u"languageChip"_qs).size(), 2);
    EXPECT_EQ(app->router().location(), location);
    press(Qt::Key_Escape);
    EXPECT_FALSE(item("sheetTitle"));
    EXPECT_EQ(app->router().location(), location);
}

TEST_F(PlayerTransportTest, TheSleepSheetCountsDownAndStaysOpen)
{
    load(content(twoChapters));
    showPlayer();
    click("sleepButton");
    ASSERT_EQ(textOf("sheetTitle"), u"Minuterie"_qs);
    EXPECT_FALSE(enabled("sleepChapterEnd"));
    EXPECT_TRUE(item("sleepNoChapters"));
    EXPECT_EQ(sheetSubtitle(), u"Aucune minuterie en cours."_qs);

    click("sleepChip15");
    // One virtual second turns 15 minutes into 14 min 59 s. The sheet shows the seconds; the
    // button shows whole minutes rounded down, thus "14 min".
    clock.advance(1000);
    wait();
    EXPECT_EQ(sheetSubtitle(), u"Arrêt dans 14 min 59 s."_qs);
    EXPECT_EQ(selectedChips(u"sleepChip15"_qs), QStringList{u"15 min"_qs});
    EXPECT_EQ(textOf("sleepButton"), u"14 min"_qs);

    click("sleepExtend");
    // The extended time no longer matches the preset, so its chip loses the selection while the
    // timer runs on.
    EXPECT_TRUE(selectedChips(u"sleepChip15"_qs).isEmpty());
    click("sleepCancel");
    EXPECT_EQ(sheetSubtitle(), u"Aucune minuterie en cours."_qs);
    EXPECT_EQ(textOf("sheetTitle"), u"Minuterie"_qs);
    EXPECT_FALSE(item("sleepCancel"));
}

TEST_F(PlayerTransportTest, KeysPlayStepAndEscapeClosesTheSheetFirst)
{
    load(content(twoChapters, {{0, u"Début"_qs, 0, 17, false}, {1, u"Suite"_qs, 17, 35, false}}));
    showPlayer();
    press(Qt::Key_Space);
    EXPECT_EQ(app->player().statusName(), u"playing"_qs);
    press(Qt::Key_Space);
    EXPECT_EQ(app->player().statusName(), u"paused"_qs);
    // Traced over the sentence starts: Right goes from 0 to 4, Control and Right to the second
    // chapter at 17, and Left back one sentence to 10.
    press(Qt::Key_Right);
    EXPECT_EQ(app->player().position(), 4);
    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(app->player().position(), 17);
    press(Qt::Key_Left);
    EXPECT_EQ(app->player().position(), 10);

    // A click leaves the keys with the screen: Space goes on playing or pausing after one, and
    // after the sheet it opened has closed.
    tap("nextSentenceButton");
    EXPECT_EQ(app->player().position(), 17);
    press(Qt::Key_Space);
    EXPECT_EQ(app->player().statusName(), u"playing"_qs);
    tap("sleepButton");
    ASSERT_EQ(textOf("sheetTitle"), u"Minuterie"_qs);
    press(Qt::Key_Escape);
    EXPECT_FALSE(item("sheetTitle"));
    // The first Escape is used up by the sheet; the one at the end, with no sheet open, leaves the
    // player.
    EXPECT_EQ(app->router().location(), u"/player"_qs);
    press(Qt::Key_Space);
    EXPECT_EQ(app->player().statusName(), u"paused"_qs);
    // Had the sleep button kept the focus, Space would have opened its sheet again.
    EXPECT_FALSE(item("sheetTitle"));
    press(Qt::Key_Escape);
    EXPECT_EQ(app->router().location(), u"/home"_qs);
}
