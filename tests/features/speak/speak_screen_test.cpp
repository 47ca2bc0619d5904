/*
 * Drives the speak screen in a real window, mostly through mouse and key events, and checks both
 * what it shows and what the controller then holds. The fixture builds the controller, the player
 * and the QML engine over fakes that share one clock. A test usually calls open(), changes state
 * through a click, load() or the controller, lets settle() bring the screen up to date, and then
 * reads items by object name. A message handler collects warnings during each test, and the
 * fixture's destructor fails the test if there were any.
 */
#include "core/widgets/shadow_image_provider.h"
#include "data/local/recording_dao.h"
#include "data/services/audio_focus_service.h"
#include "data/services/preferences_service.h"
#include "features/player/player_controller.h"
#include "features/speak/speak_practice_fixture.h"
#include "support/fake_audio_session.h"
#include "support/fake_speech_engine.h"
#include "support/quick_driver.h"
#include "support/run_task.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <gtest/gtest.h>
#include <optional>

using namespace lirafon;

namespace {

// Qt's message handler is a plain function with no context argument, so the list lives in a static
// that the handler and the fixture both reach. It outlasts a single test, which is why the fixture
// clears it first.
QStringList& warnings()
{
    static QStringList collected;
    return collected;
}

// Keeps warnings, critical and fatal messages and drops debug and info. It does not forward to the
// previous handler, so a kept message appears only in the destructor's failure text.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings().append(message);
}

// Walks the visual tree from the window's content, where the overlays put their dialogs too.
QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (root->objectName() == objectName)
        return root;
    // Depth first in child order, hidden items included, so with several items of one name the
    // first wins. Tiles repeat names such as takeLine, so a test that needs a given tile searches
    // from that tile.
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// The speak screen over the real speaking controller and a player over a fake speech engine, in a
// window of its own.
class SpeakScreenTest : public testing::Test
{
protected:
    // The list is emptied before the handler goes in, so messages count from here on and nothing
    // carries over from the test before.
    SpeakScreenTest()
    {
        warnings().clear();
        m_previousHandler = qInstallMessageHandler(&collectWarnings);
        m_focus.configure();
        m_engine.addImportPath(u"qrc:/qt/qml"_qs);
        // As the application's view has it: the shadows come from there.
        m_engine.addImageProvider(QString::fromLatin1(ShadowImageProvider::name), new ShadowImageProvider);
        // click() does not scroll, so a control must lie inside the window to be hit; the height
        // leaves room for the screen's sections.
        m_window.resize(480, 1800);
    }

    // The screen goes while the handler is still installed, so warnings from its teardown fail the
    // test too. The earlier handler is back before the list is judged.
    ~SpeakScreenTest() override
    {
        m_screen.reset();
        qInstallMessageHandler(m_previousHandler);
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
    }

    SpeakController& speak() { return *m_practice.speak; }

    // A failed ASSERT here leaves only open(), not the test that called it. The screen must exist
    // before item() can find anything of it.
    void open()
    {
        QQmlComponent component(&m_engine);
        // Enter on buttons comes from the application window, which this window stands in for.
        component.setData("import Lirafon\nSpeakScreen { KeyboardActivation {} }",
                          QUrl(u"qrc:/speak_screen_test.qml"_qs));
        // Initial properties are set before creation completes, so the screen's bindings do not
        // first run without a controller or a player.
        QObject* made =
            component.createWithInitialProperties({{u"speak"_qs, QVariant::fromValue<QObject*>(&speak())},
                                                   {u"player"_qs, QVariant::fromValue<QObject*>(&m_player)}});
        ASSERT_TRUE(made) << component.errorString().toStdString();
        m_screen.reset(qobject_cast<QQuickItem*>(made));
        // This sets only the visual parent. m_screen stays the owner, and the destructor relies on
        // that.
        m_screen->setParentItem(m_window.contentItem());
        m_screen->setSize(m_window.size());
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    // The player opens a document (not speaking) at the offset.
    void load(const QString& text, QList<Chapter> chapters = {}, qint64 offset = 0)
    {
        DocumentContent content;
        content.document.id = u"doc-1"_qs;
        content.document.title = u"Le Petit Prince"_qs;
        // Sizes and offsets count UTF-16 units, as QString does, so an index into the text can
        // serve directly as a position or a chapter bound.
        content.document.charCount = text.size();
        content.text = text;
        content.chapters = std::move(chapters);
        content.position.charOffset = offset;
        test::runTask(m_player.open(std::move(content)));
        settle();
    }

    // Lets queued work run and the layouts follow what changed.
    void settle()
    {
        // Advancing by 0 runs what is due without moving the time, so elapsed seconds stay as they
        // were. Events come next because they can change bindings and ask for a new layout, and
        // the polish that performs it comes last. A window not yet exposed skips that wait.
        m_practice.clock.advance(0);
        QCoreApplication::processEvents();
        if (m_window.isExposed())
            QQuickTest::qWaitForPolish(&m_window);
    }

    // Finds hidden items as well and gives null for an unknown name. shown() is the stricter
    // question: false both for a missing item and for one hidden by itself or by a parent.
    QQuickItem* item(const char* name) { return findItem(m_window.contentItem(), QString::fromLatin1(name)); }
    bool shown(const char* name)
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    QString text(const char* name)
    {
        QQuickItem* found = item(name);
        // The placeholder carries the name, so a failed comparison tells a missing item from one
        // with a wrong text.
        return found ? found->property("text").toString() : u"<none: "_qs + QString::fromLatin1(name) + u">"_qs;
    }

    // A real click in the middle of the item, so that a disabled or hidden control does not react.
    // `then` lets what the click started run on (off: the test looks at the state it left at once).
    void click(const char* name, bool then = true)
    {
        // The position is taken after settling, since an item that is still to be laid out would
        // be clicked at its old place.
        settle();
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, centre.toPoint());
        if (then)
            settle();
    }

    // Answers the open dialog: its title, after the confirm or cancel button was used.
    QString answerDialog(bool confirm, const QString& typed = {})
    {
        if (!shown("dialogTitle"))
            return u"<no dialog>"_qs;
        // The title is read before the button is used, because the dialog is gone afterwards.
        const QString title = text("dialogTitle");
        // Only a dialog with a prompt field takes the typed text. It is set as a property, not
        // sent as key presses, and the default argument empties the field.
        if (QQuickItem* field = item("promptField"))
            field->setProperty("text", typed);
        click(confirm ? "confirmButton" : "cancelButton");
        // Closing may take longer than one settle(), and a dialog still open would be in the way
        // of the next click.
        EXPECT_TRUE(test::QuickDriver::waitFor([&] { return !shown("dialogTitle"); }));
        settle();
        return title;
    }

    QString accessibleDescription(const char* name)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item(name));
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }

    // Tabs until the named control has the focus; false when the whole chain went by.
    bool tabTo(const char* name)
    {
        // At least one Tab is sent, so a control that already has the focus is found again only
        // after a full round. The limit of 60 ends the search when the name is not in the chain.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(&m_window, Qt::Key_Tab);
            const QQuickItem* focused = m_window.activeFocusItem();
            if (focused && focused->objectName() == QString::fromLatin1(name))
                return true;
        }
        return false;
    }

    // Declaration order matters: the practice owns the clock that the speech engine and the player
    // take, and the player also takes the engine, the preferences and the audio focus. Members are
    // destroyed in reverse, so the player goes before what it was given.
    test::SpeakPractice m_practice;
    test::FakeSpeechEngine m_speech{m_practice.clock};
    PreferencesService m_preferences = PreferencesService::create();
    AudioFocusService m_focus{[] { return std::make_unique<test::FakeAudioSession>(); }};
    // The player sees French as the one language, and its callbacks for the reading position and
    // the session do nothing, so playing in a test records neither through them.
    PlayerController m_player{m_speech,
                              m_preferences,
                              m_focus,
                              [] { return QStringList{u"fr-FR"_qs}; },
                              [](const QString&, const ReadingPosition&) {},
                              [](const SessionRecord&) {},
                              m_practice.clock};
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_screen;
    QtMessageHandler m_previousHandler = nullptr;
};

// The end is exclusive: neighbouring chapters share a bound, as in 0 to 901 followed by 901 to
// 1401.
Chapter chapterOf(qint64 start, qint64 end, const QString& title)
{
    Chapter chapter;
    chapter.title = title;
    chapter.startOffset = start;
    chapter.endOffset = end;
    return chapter;
}

} // namespace

TEST_F(SpeakScreenTest, WithoutAPassageTheScreenOffersTheSourcesAndNoRecordButton)
{
    open();
    EXPECT_TRUE(shown("choosePassage"));
    EXPECT_EQ(text("choosePassage"), u"Choisissez d’abord un passage."_qs);
    EXPECT_FALSE(shown("recordButton"));
    EXPECT_FALSE(shown("recordingState"));
    EXPECT_FALSE(shown("listenFirstButton"));

    // No document: the sentence and its two buttons only.
    EXPECT_TRUE(shown("noDocument"));
    EXPECT_TRUE(shown("libraryButton"));
    EXPECT_EQ(text("libraryButton"), u"Ma bibliothèque"_qs);
    EXPECT_TRUE(shown("writeButton"));
    EXPECT_FALSE(shown("sources"));
    EXPECT_FALSE(shown("changeButton"));
    // No take: the note, no summary and no delete-all.
    EXPECT_TRUE(shown("noRecordings"));
    EXPECT_FALSE(shown("recordingsSummary"));
    EXPECT_FALSE(shown("deleteAllButton"));

    // Loading a document is enough to replace the hint with the sources, though no passage has
    // been chosen yet.
    load(u"Un paragraphe."_qs);
    EXPECT_FALSE(shown("noDocument"));
    EXPECT_TRUE(shown("sources"));
    EXPECT_TRUE(shown("ownTextSource"));
}

TEST_F(SpeakScreenTest, TheLoadedDocumentOffersItsParagraphAndItsChapterUnderFourThousandCharacters)
{
    open();
    // 34 characters: two line breaks and three spaces, the first sentence from 5 to 23, a line
    // break, then "La suite." from 24 to 33 and a last line break.
    const QString opening = u"\n\n   Il était une fois.\nLa suite.\n"_qs;
    struct Case
    {
        qint64 chapterLength;
        const char* minutes;
    };
    // 3999 and 4000 sit on either side of the limit, and a null label means the chapter must not
    // be offered. Both labels agree with 900 characters a minute rounded up: 3999 / 900 = 4.44
    // gives 5, and 901 / 900 gives 2.
    const Case cases[] = {
        {3999, "Environ 5 minutes de lecture"}, {4000, nullptr}, {901, "Environ 2 minutes de lecture"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.chapterLength);
        // The padding brings the first chapter to exactly the wanted length, for example 901 - 34
        // = 867 letters, and the 500 letters after it form the second chapter.
        const QString body = opening + QString(row.chapterLength - opening.size(), u'a') + QString(500, u'b');
        load(body,
             {chapterOf(0, row.chapterLength, u"Début"_qs), chapterOf(row.chapterLength, body.size(), u"Fin"_qs)});
        // Position 0 lies before the first paragraph: that paragraph is the current one.
        EXPECT_TRUE(shown("paragraphSource"));
        EXPECT_EQ(item("paragraphSource")->property("subtitle").toString(), u"Il était une fois."_qs);
        EXPECT_EQ(shown("chapterSource"), row.minutes != nullptr);
        if (row.minutes) {
            EXPECT_EQ(text("chapterSource"), u"Le chapitre « Début »"_qs);
            EXPECT_EQ(item("chapterSource")->property("subtitle").toString(), QString::fromUtf8(row.minutes));
        }
    }

    // The paragraph becomes the passage, shown with its document's title.
    click("paragraphSource");
    EXPECT_EQ(speak().passageValue().text, u"Il était une fois."_qs);
    // The passage starts at its first letter, past the two line breaks and three spaces, and not
    // at offset 0 where the player stands.
    EXPECT_EQ(speak().passageValue().start, 5);
    EXPECT_TRUE(shown("shownPassage"));
    EXPECT_EQ(text("passageDocument"), u"Le Petit Prince"_qs);
    EXPECT_EQ(text("passageText"), u"Il était une fois."_qs);
    EXPECT_TRUE(shown("recordButton"));

    // "Changer" goes back to the sources; the player's position picks the paragraph.
    click("changeButton");
    EXPECT_FALSE(speak().hasPassage());
    // Offset 24, the start of the second paragraph. The document in the player is still that of
    // the last case.
    m_player.requestSeek(opening.indexOf(u"La suite"));
    settle();
    EXPECT_EQ(item("paragraphSource")->property("subtitle").toString(), u"La suite."_qs);
}

TEST_F(SpeakScreenTest, AnOwnTextIsTrimmedUntitledAndHiddenForTheExerciseFromMemory)
{
    open();
    click("writeButton");
    EXPECT_EQ(text("dialogTitle"), u"Votre texte"_qs);
    EXPECT_EQ(answerDialog(true, u"  Bonjour  "_qs), u"Votre texte"_qs);
    EXPECT_EQ(speak().passageValue().text, u"Bonjour"_qs);
    EXPECT_FALSE(speak().passageValue().hasDocument());
    EXPECT_TRUE(shown("shownPassage"));
    EXPECT_FALSE(shown("passageDocument"));
    EXPECT_EQ(text("passageText"), u"Bonjour"_qs);

    // A blank text or a cancel changes nothing.
    click("changeButton");
    speak().choosePassage(u"Avant"_qs, {}, {}, 0, 0);
    speak().clearPassage();
    click("writeButton");
    // The text mixes spaces with a no-break space and U+FEFF. QString::trimmed() does not remove
    // U+FEFF, so plain trimming would leave one character and the text would count as a passage.
    answerDialog(true, u" \u00a0\ufeff "_qs);
    EXPECT_FALSE(speak().hasPassage());
    click("writeButton");
    answerDialog(false, u"Autre chose"_qs);
    EXPECT_FALSE(speak().hasPassage());

    // The arguments are the text, the document's id, its title, and the start and end in it. An
    // empty id with 0 and 0 stands for an own text.
    speak().choosePassage(u"Bonjour"_qs, {}, {}, 0, 0);
    speak().chooseExercise(u"fromMemory"_qs);
    settle();
    EXPECT_TRUE(shown("hiddenPassage"));
    EXPECT_FALSE(shown("shownPassage"));
    speak().chooseExercise(u"readAloud"_qs);
    settle();
    EXPECT_FALSE(shown("hiddenPassage"));
    EXPECT_TRUE(shown("shownPassage"));

    // While recording the passage cannot be changed.
    EXPECT_TRUE(shown("changeButton"));
    click("recordButton");
    // An ASSERT, because the checks after it mean nothing unless a recording is running.
    ASSERT_EQ(speak().stageName(), u"recording"_qs);
    EXPECT_FALSE(shown("changeButton"));
    speak().cancelRecording();
    settle();
}

TEST_F(SpeakScreenTest, TheChipsChooseTheFocusAndTheExerciseExceptWhileRecording)
{
    open();
    EXPECT_EQ(text("appBarTitle"), u"S’exprimer"_qs);
    EXPECT_TRUE(item("focus_text")->property("selected").toBool());
    EXPECT_EQ(text("focus_oratory"), u"L’art oratoire"_qs);
    EXPECT_EQ(text("focusTip"), u"Lisez le passage comme vous le liriez à quelqu’un, sans vous presser."_qs);

    click("focus_voice");
    click("exercise_repeatAfter");
    EXPECT_EQ(speak().focus(), PracticeFocus::voice);
    EXPECT_EQ(speak().exercise(), SpeakingExercise::repeatAfter);
    EXPECT_TRUE(item("focus_voice")->property("selected").toBool());
    EXPECT_FALSE(item("focus_text")->property("selected").toBool());
    EXPECT_EQ(text("focusGoal"), u"Le souffle et le volume : tenir un niveau audible sans forcer."_qs);
    EXPECT_EQ(text("focusTip"), u"Tenez-vous à un bras du téléphone et lisez sans chercher à projeter."_qs);

    speak().choosePassage(u"Bonjour"_qs, {}, {}, 0, 0);
    click("recordButton");
    ASSERT_EQ(speak().stageName(), u"recording"_qs);
    // These are real clicks on two other chips while the recording runs. Focus and exercise must
    // keep the values chosen before it began.
    click("focus_slam");
    click("exercise_fromMemory");
    EXPECT_EQ(speak().focus(), PracticeFocus::voice);
    EXPECT_EQ(speak().exercise(), SpeakingExercise::repeatAfter);
    speak().cancelRecording();
    EXPECT_TRUE(m_practice.waitUntilIdle());
    settle();
}

TEST_F(SpeakScreenTest, WhileRecordingTheMeterTheClockAndTheDiscardButtonShowAndNotWhileSaving)
{
    open();
    speak().choosePassage(u"Bonjour à tous"_qs, {}, {}, 0, 0);
    settle();
    EXPECT_EQ(text("recordingState"), u"Prêt à enregistrer"_qs);
    EXPECT_FALSE(shown("levelMeter"));
    EXPECT_FALSE(shown("discardButton"));
    EXPECT_EQ(item("recordButton")->property("text").toString(), u"Enregistrer"_qs);

    click("recordButton");
    ASSERT_EQ(speak().stageName(), u"recording"_qs);
    EXPECT_TRUE(shown("levelMeter"));
    EXPECT_TRUE(shown("discardButton"));
    EXPECT_EQ(item("recordButton")->property("text").toString(), u"Arrêter l’enregistrement"_qs);

    // Six 160 ms blocks of tone (enough for a kept file), then one whose peak is -22.5 dBFS:
    // level 0.5.
    m_practice.sources.last->feed(test::tone(6 * 0.16));
    // One block: 7056 samples at 44100 a second last 0.16 s.
    m_practice.sources.last->feed(QList<float>(7056, 0.0749894f));
    EXPECT_NEAR(speak().level(), 0.5, 1e-6);
    const auto barHeight = [&](int i) { return item(("levelBar" + QByteArray::number(i)).constData())->height(); };
    // The bars reach their heights over time, so this waits until all twelve are right: at level
    // 0.5 the first six, 0 to 5, are tall and the rest stay at 10. The loop after it repeats the
    // check only to name each bar that is off.
    EXPECT_TRUE(test::QuickDriver::waitFor([&] {
        for (int i = 0; i < 12; ++i) {
            if (std::abs(barHeight(i) - (i <= 5 ? 33.4 : 10)) > 0.01)
                return false;
        }
        return true;
    }));
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(barHeight(i), i <= 5 ? 33.4 : 10, 0.01) << "bar " << i;
    EXPECT_EQ(accessibleDescription("levelMeter"), u"50 %"_qs);
    // The label follows the fake clock, not the sound: the seven blocks fed so far last only 1.12
    // s.
    m_practice.clock.advance(2000);
    EXPECT_EQ(text("recordingState"), u"00:02"_qs);

    // Saving: the microphone again, disabled, and no discard. The encoder may end before the
    // click returns, so the screen is read the moment the stage turns to saving.
    struct Screen
    {
        bool discardShown, recordEnabled, recording;
    };
    // Stays empty if the stage never turns to saving, which the ASSERT below tells apart from a
    // screen that was read with all three values false.
    std::optional<Screen> whileSaving;
    // Connected without a context object, the lambda runs directly inside the signal, while the
    // stage is still saving.
    const QMetaObject::Connection watch = QObject::connect(&speak(), &SpeakController::stageChanged, [&] {
        if (speak().stageName() == u"saving")
            whileSaving = Screen{shown("discardButton"), item("recordButton")->isEnabled(),
                                 item("recordButton")->property("recording").toBool()};
    });
    click("recordButton", false);
    ASSERT_TRUE(m_practice.waitUntilIdle());
    QObject::disconnect(watch);
    ASSERT_TRUE(whileSaving);
    EXPECT_FALSE(whileSaving->discardShown);
    EXPECT_FALSE(whileSaving->recordEnabled);
    EXPECT_FALSE(whileSaving->recording);
    settle();
    EXPECT_EQ(m_practice.takeFiles().size(), 1);
    EXPECT_TRUE(shown("lastTake"));
    EXPECT_TRUE(shown("lastTakeReview"));
    // The 2000 ms the clock was advanced while recording, again not the length of the sound.
    EXPECT_EQ(text("reviewDuration"), u"2 s"_qs);
    EXPECT_EQ(text("reviewFocus"), u"Un texte"_qs);
}

TEST_F(SpeakScreenTest, TheTakesAreSummedListedAndDeletedAllAtOnce)
{
    m_practice.recordTake(10);
    m_practice.recordTake(20);
    m_practice.recordTake(45, u"fromMemory"_qs);
    open();
    // 10 + 20 + 45 = 75 seconds, shown as whole minutes with the rest dropped.
    EXPECT_EQ(text("recordingsSummary"), u"3 · 1 min"_qs);
    EXPECT_TRUE(shown("deleteAllButton"));
    EXPECT_FALSE(shown("noRecordings"));

    const QList<VoiceRecording> takes = speak().takes();
    ASSERT_EQ(takes.size(), 3);
    // Takes are listed newest first, so index 0 is the 45 second take from memory and index 2 the
    // 10 second one. The names are kept in variables because item() takes a bare character
    // pointer.
    const QByteArray newest = "tile_" + takes[0].id.toUtf8();
    const QByteArray oldest = "tile_" + takes[2].id.toUtf8();
    // The take from memory has no pace; a read one has.
    QQuickItem* fromMemory = item(newest.constData());
    ASSERT_TRUE(fromMemory);
    EXPECT_FALSE(findItem(fromMemory, u"takeLine"_qs)->property("text").toString().contains(u"mots/min"));
    // 18 words a minute over 10 seconds is a passage of 3 words: 3 × 60 / 10 = 18.
    EXPECT_TRUE(findItem(item(oldest.constData()), u"takeLine"_qs)
                    ->property("text")
                    .toString()
                    .startsWith(u"00:10 · 18 mots/min · "_qs));

    click("deleteAllButton");
    // Cancel comes first, to show that the question alone deletes nothing, then the same dialog is
    // confirmed.
    EXPECT_EQ(answerDialog(false), u"Supprimer les 3 enregistrements ?"_qs);
    EXPECT_EQ(speak().listedCount(), 3);
    click("deleteAllButton");
    EXPECT_EQ(answerDialog(true), u"Supprimer les 3 enregistrements ?"_qs);
    EXPECT_TRUE(test::QuickDriver::waitFor([&] { return m_practice.takeFiles().isEmpty(); }));
    EXPECT_TRUE(shown("noRecordings"));
    EXPECT_FALSE(shown("deleteAllButton"));
}

TEST_F(SpeakScreenTest, TheDeleteAllDialogNamesEveryStoredTakeNotOnlyTheListedOnes)
{
    RecordingDao dao(*m_practice.database);
    // The rows go straight into the database, past the controller, so it learns of them only
    // through refresh(). The index in base 36 makes each id unique, and each row is one second
    // newer than the one before.
    for (int i = 0; i < 101; ++i) {
        VoiceRecording row;
        row.id = QString::number(i, 36) + u"-1"_qs;
        row.duration = std::chrono::seconds(1);
        row.createdAt = m_practice.clock.now().addSecs(i);
        dao.insert(row);
    }
    speak().refresh();
    open();
    // The list stops at 100 of the 101 rows. Their 100 seconds read as 1 minute, while the dialog
    // below counts what is stored.
    EXPECT_EQ(text("recordingsSummary"), u"100 · 1 min"_qs);
    click("deleteAllButton");
    EXPECT_EQ(answerDialog(true), u"Supprimer les 101 enregistrements ?"_qs);
    EXPECT_EQ(speak().storedCount(), 0);

    // One take: the singular question.
    VoiceRecording single;
    // Row 35 had this id too, as 35 is z in base 36; the delete-all has removed it by now.
    single.id = u"z-1"_qs;
    dao.insert(single);
    speak().refresh();
    settle();
    click("deleteAllButton");
    EXPECT_EQ(answerDialog(false), u"Supprimer cet enregistrement ?"_qs);
}

TEST_F(SpeakScreenTest, TheTrashButtonAsksBeforeDeletingATake)
{
    m_practice.recordTake(3);
    open();
    const QString id = speak().takes().value(0).id;
    QQuickItem* tile = item(("tile_" + id.toUtf8()).constData());
    ASSERT_TRUE(tile);
    click("deleteButton");
    EXPECT_EQ(answerDialog(false), u"Supprimer cet enregistrement ?"_qs);
    EXPECT_EQ(speak().listedCount(), 1);
    click("deleteButton");
    answerDialog(true);
    // Deleting may finish after the dialog has closed, so the count is waited for before the files
    // are checked.
    EXPECT_TRUE(test::QuickDriver::waitFor([&] { return speak().listedCount() == 0; }));
    EXPECT_TRUE(m_practice.takeFiles().isEmpty());
}

TEST_F(SpeakScreenTest, ASwipedTileIsDeletedAtOnce)
{
    m_practice.recordTake(3);
    m_practice.recordTake(4);
    speak().clearPassage();
    open();
    ASSERT_EQ(speak().listedCount(), 2);

    // A drag from the end edge towards the start, past 40 % of the width.
    QQuickItem* swipe = item("takeSwipe");
    ASSERT_TRUE(swipe);
    const QPointF from = swipe->mapToScene(QPointF(swipe->width() * 0.9, swipe->height() / 2));
    QTest::mousePress(&m_window, Qt::LeftButton, {}, from.toPoint());
    // Ten moves of 7 % take the pointer from 90 % to 20 % of the width, 70 % in all. A single jump
    // would not look like a drag in progress. The release happens at the last move's point.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&m_window, (from - QPointF(swipe->width() * 0.07 * step, 0)).toPoint());
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, (from - QPointF(swipe->width() * 0.7, 0)).toPoint());
    EXPECT_TRUE(test::QuickDriver::waitFor([&] { return speak().listedCount() == 1; }));
    EXPECT_FALSE(shown("dialogTitle"));

    // The Delete key on the focused tile does the same.
    settle();
    // The item is looked up again: the swipe pointer belonged to a tile whose take has just been
    // deleted.
    item("takeSwipe")->forceActiveFocus();
    QTest::keyClick(&m_window, Qt::Key_Delete);
    EXPECT_TRUE(test::QuickDriver::waitFor([&] { return speak().listedCount() == 0; }));
    EXPECT_FALSE(shown("dialogTitle"));
    EXPECT_TRUE(m_practice.takeFiles().isEmpty());
}

TEST_F(SpeakScreenTest, WithoutAMicrophoneTheFailureShowsAndTheTakeDoesNotStart)
{
    m_practice.noMicrophone = true;
    open();
    speak().choosePassage(u"Bonjour"_qs, {}, {}, 0, 0);
    settle();
    EXPECT_FALSE(shown("failureNotice"));
    click("recordButton");
    EXPECT_TRUE(test::QuickDriver::waitFor([&] { return shown("failureNotice"); }));
    EXPECT_EQ(item("failureNotice")->property("title").toString(), u"L’enregistrement a échoué"_qs);
    EXPECT_EQ(text("noticeMessage"), u"Vérifiez qu’aucune autre application n’utilise le micro, puis réessayez."_qs);
    EXPECT_EQ(text("recordingState"), u"Prêt à enregistrer"_qs);
    // The failed start falls back to idle, and the failure stays with the controller until the
    // notice is closed.
    EXPECT_EQ(speak().stageName(), u"idle"_qs);

    click("noticeClose");
    EXPECT_FALSE(shown("failureNotice"));
    EXPECT_FALSE(speak().hasFailure());
}

TEST_F(SpeakScreenTest, ListeningFirstReadsTheLoadedPassageAndNothingElse)
{
    open();
    const QString text = u"Première phrase.\nDeuxième phrase à répéter.\n"_qs;
    load(text);
    speak().chooseExercise(u"repeatAfter"_qs);
    // The first line with its break takes 17 characters and the sentence has 26, so it runs from
    // 17 to 43, end exclusive. The id is the one load() gives its document.
    speak().choosePassage(u"Deuxième phrase à répéter."_qs, u"doc-1"_qs, u"Le Petit Prince"_qs, 17, 43);
    settle();
    EXPECT_TRUE(shown("listenFirstButton"));
    // The local variable text hides the fixture's method of that name, hence the qualified call.
    EXPECT_EQ(SpeakScreenTest::text("listenFirstButton"), u"Écouter le passage d’abord"_qs);

    click("listenFirstButton");
    EXPECT_EQ(m_player.statusName(), u"playing"_qs);
    EXPECT_EQ(m_player.position(), 17);
    EXPECT_EQ(SpeakScreenTest::text("listenFirstButton"), u"Arrêter l’écoute"_qs);
    click("listenFirstButton");
    EXPECT_EQ(m_player.statusName(), u"paused"_qs);

    // An own text, or a passage of another document: nothing.
    for (const QString& documentId : {u""_qs, u"doc-2"_qs}) {
        speak().choosePassage(u"Deuxième phrase à répéter."_qs, documentId, u"Autre"_qs, 17, 43);
        settle();
        // Moving to 0 first makes a wrong start visible, since reading this passage would put the
        // position at 17. The offsets still fit the loaded text, so only the document's id can
        // hold the player back.
        m_player.requestSeek(0);
        settle();
        click("listenFirstButton");
        EXPECT_EQ(m_player.statusName(), u"paused"_qs);
        EXPECT_EQ(m_player.position(), 0);
    }

    // Not offered for the other exercises, nor while recording.
    speak().chooseExercise(u"readAloud"_qs);
    settle();
    EXPECT_FALSE(shown("listenFirstButton"));
    speak().chooseExercise(u"repeatAfter"_qs);
    speak().startRecording();
    settle();
    EXPECT_FALSE(shown("listenFirstButton"));
    speak().cancelRecording();
    // The take's file is closed on a worker; the next test must not see that finish.
    EXPECT_TRUE(m_practice.waitUntilIdle());
}

TEST_F(SpeakScreenTest, TheKeyboardReachesTheButtonsAndEnterOrSpaceActs)
{
    m_practice.recordTake(2);
    open();
    // The focus checks in tabTo() need an active window, and being exposed is not enough for that.
    m_window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    speak().choosePassage(u"Bonjour"_qs, {}, {}, 0, 0);
    settle();

    ASSERT_TRUE(tabTo("recordButton"));
    QTest::keyClick(&m_window, Qt::Key_Return);
    settle();
    EXPECT_EQ(speak().stageName(), u"recording"_qs);
    // The discard button is in the Tab chain only once the recording runs, so the stage is checked
    // before looking for it.
    ASSERT_TRUE(tabTo("discardButton"));
    QTest::keyClick(&m_window, Qt::Key_Space);
    EXPECT_TRUE(m_practice.waitUntilIdle());
    settle();

    ASSERT_TRUE(tabTo("playButton"));
    // Key_Enter is the keypad's key and Key_Return the main one used above; both must act. The
    // discarded recording leaves the first take as the one to play.
    QTest::keyClick(&m_window, Qt::Key_Enter);
    settle();
    EXPECT_EQ(speak().playingIdText(), speak().takes().value(0).id);
}
