/*
 * Drives the learn screen in a real window, with the application's own router, store, player and
 * controllers behind it. A test prepares words, listening sessions or a document through the
 * application objects, opens the screen, then clicks and types through the driver and lets the
 * interface settle before it looks. It checks both what is shown and what was stored. Data written
 * straight to the store has to be followed by a refresh of the controller, which keeps its own
 * copy. Items are found by name and can be replaced when the screen changes, so they are looked up
 * again after each such step.
 */
#include "app.h"
#include "app_view.h"
#include "data/local/document_dao.h"
#include "data/repositories/learning_repository.h"
#include "data/services/preferences_service.h"
#include "features/learn/learn_controller.h"
#include "features/player/player_controller.h"
#include "router/app_router.h"
#include "support/data_fixture.h"
#include "support/held_workers.h"
#include "support/quick_driver.h"
#include "support/run_task.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The QML module is linked in statically. Without this reference the linker may leave the plugin
// out, and importing Lirafon would fail at run time.
Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;
using test::QuickDriver;

namespace {

using std::chrono::minutes;

// The learn screen over the real root: the shared controller on the real store.
class LearnScreenTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so tests can rely on the view and the
    // driver being there. The driver comes last because it works on the window.
    void SetUp() override
    {
        m_view = AppView::create();
        ASSERT_TRUE(m_view && m_view->app());
        m_view->window()->resize(900, 900);
        m_view->window()->show();
        app().preferences().markOnboardingCompleted();
        m_driver.emplace(m_view->window());
    }

    LirafonApp& app() { return *m_view->app(); }
    LearningRepository& store() { return app().learningRepository(); }
    LearnController& learn() { return app().learnController(); }
    const QuickDriver& ui() { return *m_driver; }

    // The longer settling time lets the change of page finish before anything is looked up.
    void openLearn()
    {
        app().router().go(u"/learn"_qs);
        QuickDriver::settle(600);
    }

    // A saved word in a box, due some minutes ago (the earliest due is asked first).
    VocabularyEntry seed(const QString& word, const std::optional<QString>& context = {},
                         const std::optional<QString>& note = {}, int box = 0, int dueMinutesAgo = 1)
    {
        // A new word gets its box and due time from the store, so both are overwritten by an edit
        // afterwards. The refresh is needed because the controller does not see writes made behind
        // it.
        VocabularyEntry entry = store().addWord(word, context, note);
        entry.box = box;
        entry.dueAt = QDateTime::currentDateTime().addSecs(-60 * dueMinutesAgo);
        store().editWord(entry, note);
        learn().refresh();
        return entry;
    }

    // Reads the store and not the controller, so it shows what was really saved. The spelling has
    // to match exactly; otherwise the result is empty.
    std::optional<VocabularyEntry> stored(const QString& word)
    {
        for (const VocabularyEntry& entry : store().allWords()) {
            if (entry.word == word)
                return entry;
        }
        return std::nullopt;
    }

    // Lets a test with several cases start each one from an empty vocabulary without building the
    // application again.
    void forgetAllWords()
    {
        for (const VocabularyEntry& entry : store().allWords())
            store().deleteWord(entry.id);
        learn().refresh();
    }

    QObject* quizSheet() { return ui().findPopup(u"quizSheet"_qs); }

    // Uses the review card's button; true once the quiz sheet shows.
    bool startQuiz()
    {
        // The button is absent while no word is saved; the result is then false instead of a click
        // on nothing.
        QQuickItem* button = ui().find(u"reviewButton"_qs);
        if (!button)
            return false;
        ui().click(button);
        QuickDriver::settle();
        return quizSheet() != nullptr;
    }

    void answerTyped(const QString& text)
    {
        // The text is set directly, but Return goes through the window, so the field must already
        // hold the focus. A failed assertion leaves just this helper, and the calling test goes
        // on.
        QQuickItem* field = ui().find(u"answerField"_qs);
        ASSERT_TRUE(field);
        field->setProperty("text", text);
        ui().key(Qt::Key_Return);
        QuickDriver::settle(100);
    }

    // Null when no tile shows the word, which tests use to check that a row is gone.
    QQuickItem* wordTile(const QString& word)
    {
        for (QQuickItem* tile : ui().findAll(u"wordTile"_qs)) {
            if (tile->property("word").toString() == word)
                return tile;
        }
        return nullptr;
    }

    // A QML expression in the item's context, e.g. a palette colour.
    static QVariant evaluate(QQuickItem* item, const QString& expression)
    {
        // Evaluated in the item's own context, so names such as Theme resolve as they do in its
        // QML. An expression that fails gives an invalid value, which then fails the comparison.
        QQmlExpression evaluated(qmlContext(item), item, expression);
        return evaluated.evaluate();
    }

    void recordListening(int daysAgo, int seconds, qint64 words)
    {
        // Sessions share one document; the flag keeps a second call in the same test from
        // inserting it again.
        if (!m_documentMade) {
            DocumentDao(app().database()).insertDocument(test::sampleDocument(u"d-1"_qs), {});
            m_documentMade = true;
        }
        // Starting at 00:01 keeps a session within one calendar day: 900 seconds end at 00:16, so
        // they count wholly for the intended day.
        const QDateTime start = QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(0, 1));
        store().recordSession({u"d-1"_qs, start, start.addSecs(seconds), words, true});
        learn().refresh();
        QuickDriver::settle(100);
    }

    void loadDocument(const QString& id, const QString& text)
    {
        DocumentContent content;
        content.document.id = id;
        content.document.title = u"Titre "_qs + id;
        content.text = text;
        // Opening is asynchronous; the task is run to its end so that the player holds the text on
        // return.
        test::runTask(app().player().open(content));
        QuickDriver::settle(100);
    }

    // An overlay opener the test holds, as another screen would.
    std::unique_ptr<QObject> makeSheets()
    {
        // Created in the application's engine, so it shares that engine's singletons. The outcome
        // stays "pending" until the dialog is settled, which tells an unanswered dialog from a
        // cancelled one (false) and a finished one (true). Let the object go before the view.
        QQmlComponent component(&m_view->engine());
        component.setData("import QtQuick\n"
                          "import Lirafon\n"
                          "LearnSheets {\n"
                          "    property var outcome: \"pending\"\n"
                          "    function run(context, paragraph) {\n"
                          "        outcome = \"pending\"\n"
                          "        addToVocabulary(context, paragraph).then(added => outcome = added)\n"
                          "    }\n"
                          "}\n",
                          QUrl(u"qrc:/learn_screen_test.qml"_qs));
        std::unique_ptr<QObject> sheets(component.create());
        EXPECT_TRUE(sheets) << component.errorString().toStdString();
        return sheets;
    }

    QQuickItem* screen() { return ui().find(u"learnScreen"_qs); }

    // Declared before the driver, so the driver is destroyed first, while its window still exists.
    std::unique_ptr<AppView> m_view;
    std::optional<QuickDriver> m_driver;
    bool m_documentMade = false;
};

TEST_F(LearnScreenTest, TheQuizSheetShowsItsFirstQuestionStaysOpenOutsideAndKeepsAnswersWhenClosed)
{
    // mot0 is due for 50 minutes, mot4 for 46, so the questions come in the order of their
    // numbers.
    for (int i = 0; i < 5; ++i)
        seed(u"mot%1"_qs.arg(i), std::nullopt, std::nullopt, 0, 50 - i);
    openLearn();
    ASSERT_TRUE(startQuiz());

    EXPECT_EQ(quizSheet()->property("subtitle").toString(), u"Question 1 sur 5"_qs);
    EXPECT_EQ(ui().text(u"quizProgressText"_qs), u"1/5"_qs);
    // Before the first answer the bar may be missing altogether or have no width; both are
    // accepted.
    ASSERT_TRUE(ui().findAll(u"quizProgressFill"_qs).isEmpty() || ui().find(u"quizProgressFill"_qs)->width() == 0);
    EXPECT_EQ(ui().text(u"quizInstruction"_qs), u"Vous souvenez-vous de ce mot ?"_qs);
    EXPECT_EQ(ui().text(u"quizPrompt"_qs), u"mot0"_qs);

    ui().click(ui().find(u"knownButton"_qs));
    QuickDriver::settle(100);
    EXPECT_EQ(ui().text(u"feedbackLine"_qs), u"Juste. Revu demain."_qs);

    // Neither a tap outside nor a drag of its header closes it.
    ui().clickAt({5, 5});
    ui().drag(ui().find(u"sheetTitle"_qs), 0);
    QuickDriver::settle();
    ASSERT_TRUE(quizSheet());

    ui().click(ui().find(u"sheetClose"_qs));
    QuickDriver::settle();
    EXPECT_FALSE(quizSheet());
    EXPECT_FALSE(learn().quiz().has_value());
    // The answered word has moved up one box although the quiz was left after one question; the
    // word never asked stays where it was.
    EXPECT_EQ(stored(u"mot0"_qs)->box, 1);
    EXPECT_EQ(stored(u"mot1"_qs)->box, 0);
}

// Without words the card invites the user to save some and offers no button, so there is no way to
// open an empty quiz.
TEST_F(LearnScreenTest, NoSavedWordOpensNoQuiz)
{
    openLearn();
    EXPECT_TRUE(ui().find(u"vocabularyInvitation"_qs));
    EXPECT_FALSE(ui().find(u"reviewButton"_qs));
    EXPECT_TRUE(ui().find(u"vocabularyEmpty"_qs));
}

// Each case starts with the word in box 2 and its sentence as context, which makes it a typed
// question with a gap. A right answer moves it to box 3, a wrong one back to box 1.
TEST_F(LearnScreenTest, ATypedAnswerIsFoldedAndTrimmedAndEnterAnswersEvenEmpty)
{
    const struct
    {
        QString typed;
        bool right;
    } cases[] = {
        {u"  MAISON "_qs, true},
        {u"maïson"_qs, true},
        {u"maisons"_qs, false},
        {u""_qs, false},
    };
    openLearn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Every case needs a fresh word, since the previous answer has changed its box and due
        // time.
        forgetAllWords();
        seed(u"maison"_qs, u"La maison est grande."_qs, std::nullopt, 2);
        ASSERT_TRUE(startQuiz());
        EXPECT_EQ(ui().text(u"quizPrompt"_qs), u"La ……… est grande."_qs);
        answerTyped(c.typed);
        EXPECT_EQ(ui().text(u"feedbackLine"_qs),
                  c.right ? u"Juste. Revu dans une semaine."_qs : u"Ce mot revient bientôt."_qs);
        EXPECT_EQ(ui().text(u"wordWas"_qs), u"Le mot était « maison »."_qs);
        EXPECT_EQ(stored(u"maison"_qs)->box, c.right ? 3 : 1);

        // Escape closes the sheet from the feedback, without a step to the results, and must end
        // the quiz in the controller too; otherwise the next case would not start clean.
        ui().key(Qt::Key_Escape);
        QuickDriver::settle();
        EXPECT_FALSE(quizSheet());
        EXPECT_FALSE(learn().quiz().has_value());
    }
}

TEST_F(LearnScreenTest, ValidateWaitsForSomethingOtherThanWhiteSpaceAndEachTypedQuestionStartsEmpty)
{
    // Due ten minutes earlier than the other word, so maison is the first question.
    seed(u"maison"_qs, u"La maison est grande."_qs, std::nullopt, 2, 20);
    seed(u"rivière"_qs, u"Au bord de la rivière."_qs, std::nullopt, 2, 10);
    openLearn();
    ASSERT_TRUE(startQuiz());

    QQuickItem* field = ui().find(u"answerField"_qs);
    QQuickItem* validate = ui().find(u"validateButton"_qs);
    ASSERT_TRUE(field && validate);
    // The list spans two notions of blank: JavaScript's trim() leaves U+0085 in place, and
    // QString::trimmed() leaves U+FEFF. A check built on either one alone would enable the button
    // for one of these texts.
    for (const QString& blank : {u"   "_qs, u"\u00A0"_qs, u"\u0085"_qs, u"\u2003\t\uFEFF"_qs}) {
        field->setProperty("text", blank);
        EXPECT_FALSE(validate->isEnabled()) << blank.toStdString();
    }
    field->setProperty("text", u" maison"_qs);
    EXPECT_TRUE(validate->isEnabled());
    ui().click(validate);
    QuickDriver::settle(100);
    EXPECT_EQ(ui().text(u"feedbackLine"_qs), u"Juste. Revu dans une semaine."_qs);

    ui().key(Qt::Key_Space); // the next button holds the focus
    QuickDriver::settle();
    EXPECT_EQ(quizSheet()->property("subtitle").toString(), u"Question 2 sur 2"_qs);
    // Looked up again, because the second question is expected to bring its own empty field and
    // not reuse the first with its old text.
    QQuickItem* second = ui().find(u"answerField"_qs);
    ASSERT_TRUE(second);
    EXPECT_NE(second, field);
    EXPECT_EQ(second->property("text").toString(), QString());
    EXPECT_TRUE(second->hasActiveFocus());
}

// The cases lie around the limit of 80 %: 4 of 5 is exactly 80 and earns the trophy, while 3 of 4
// is 75 and 2 of 3 about 67.
TEST_F(LearnScreenTest, TheResultsRoundTheScoreAndGiveTheTrophyFrom80)
{
    const struct
    {
        std::vector<bool> answers;
        QString score;
        QString message;
        bool trophy;
    } cases[] = {
        {{true, true, true, true, false}, u"4 sur 5"_qs, u"Bien retenu. Les mots sûrs reviendront plus tard."_qs, true},
        {{true, false, true, true},
         u"3 sur 4"_qs,
         u"Les mots manqués reviendront très vite : c’est ainsi qu’ils se fixent."_qs,
         false},
        {{true, true, false},
         u"2 sur 3"_qs,
         u"Les mots manqués reviendront très vite : c’est ainsi qu’ils se fixent."_qs,
         false},
    };
    openLearn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score.toStdString());
        forgetAllWords();
        // The earliest due word is asked first, so falling minutes keep the words in step with the
        // list of answers.
        for (size_t i = 0; i < c.answers.size(); ++i)
            seed(u"mot%1"_qs.arg(i), std::nullopt, std::nullopt, 0, 50 - int(i));
        ASSERT_TRUE(startQuiz());
        for (size_t i = 0; i < c.answers.size(); ++i) {
            ui().click(ui().find(c.answers[i] ? u"knownButton"_qs : u"notYetButton"_qs));
            QuickDriver::settle(100);
            // On the last question the same button announces the result instead of another word.
            EXPECT_EQ(ui().text(u"nextButton"_qs),
                      i + 1 == c.answers.size() ? u"Voir le résultat"_qs : u"Mot suivant"_qs);
            ui().click(ui().find(u"nextButton"_qs));
            QuickDriver::settle(100);
        }
        EXPECT_EQ(quizSheet()->property("subtitle").toString(), u"Séance terminée"_qs);
        EXPECT_EQ(ui().text(u"scoreLine"_qs), c.score);
        EXPECT_EQ(ui().text(u"resultMessage"_qs), c.message);
        EXPECT_EQ(ui().find(u"trophyIcon"_qs) != nullptr, c.trophy);

        ui().click(ui().find(u"finishButton"_qs));
        QuickDriver::settle();
        EXPECT_FALSE(quizSheet());
        EXPECT_FALSE(learn().quiz().has_value());
    }
}

TEST_F(LearnScreenTest, TheStatisticsCardDrawsTheWeekTheGoalAndTheTotals)
{
    openLearn();
    EXPECT_FALSE(ui().find(u"streak"_qs));
    // 900 seconds today: enough to fill the goal bar completely and turn it to the success colour.
    recordListening(0, 900, 345);

    QList<qreal> heights;
    for (QQuickItem* bar : ui().findAll(u"dayBar"_qs))
        heights.append(bar->height());
    // Days without listening still draw a stub of 3, so the week keeps its seven bars. Today, the
    // one day with listening, reaches 48.
    EXPECT_EQ(heights, (QList<qreal>{3, 3, 3, 3, 3, 3, 48}));
    EXPECT_EQ(ui().text(u"todayTime"_qs), u"15 min"_qs);
    QQuickItem* bar = ui().find(u"goalBar"_qs);
    QQuickItem* fill = ui().find(u"goalFill"_qs);
    ASSERT_TRUE(bar && fill);
    EXPECT_EQ(fill->width(), bar->width());
    EXPECT_EQ(fill->property("color"), evaluate(fill, u"Theme.palette.success"_qs));

    // Two days back, so the totals must add both sessions: 900 + 2825 = 3725 seconds, shown as 1 h
    // 02 min, and 345 + 12,000 = 12,345 words, grouped with a narrow no-break space.
    recordListening(2, 2825, 12000);
    const auto valueOf = [&](const QString& name) {
        // The figure is the first child of the named item, so this depends on the order of the
        // children in the QML.
        return ui().find(name)->childItems().value(0)->property("text").toString();
    };
    EXPECT_EQ(valueOf(u"totalTime"_qs), u"1 h 02 min"_qs);
    EXPECT_EQ(valueOf(u"totalWords"_qs), u"12\u202F345"_qs);
}

TEST_F(LearnScreenTest, TheGoalSheetSelectsOnlyAnExactGoalAndStaysOpen)
{
    // Twenty minutes is not among the chips offered, so none may appear selected, not even the
    // nearest.
    app().preferences().writeDailyGoal(minutes(20));
    openLearn();
    ui().click(ui().find(u"goalButton"_qs));
    QuickDriver::settle();
    ASSERT_TRUE(ui().findPopup(u"goalSheet"_qs));
    for (int m : {5, 10, 15, 30, 45, 60})
        EXPECT_FALSE(ui().find(u"goalChip%1"_qs.arg(m))->property("selected").toBool()) << m;
    EXPECT_EQ(ui().text(u"goalChip60"_qs), u"1 h 00 min"_qs);

    ui().click(ui().find(u"goalChip30"_qs));
    QuickDriver::settle(100);
    EXPECT_TRUE(ui().findPopup(u"goalSheet"_qs));
    EXPECT_TRUE(ui().find(u"goalChip30"_qs)->property("selected").toBool());
    EXPECT_FALSE(ui().find(u"goalChip15"_qs)->property("selected").toBool());
    // A tap takes effect at once in the controller and in the preferences; there is no
    // confirmation step, and the sheet stays open for another choice.
    EXPECT_EQ(learn().dailyGoal(), minutes(30));
    EXPECT_EQ(app().preferences().readDailyGoal(), minutes(30));
}

// Covers both ways to remove a word, by swipe and by the Delete key. Each must take the row off
// the screen, delete the word from the store and name it in the message.
TEST_F(LearnScreenTest, ASwipedOrDeletedRowIsRemovedAtOnceWithItsSnack)
{
    seed(u"maison"_qs, u"La maison est grande."_qs, u"Une maison"_qs);
    seed(u"rivière"_qs);
    openLearn();
    QQuickItem* tile = wordTile(u"maison"_qs);
    ASSERT_TRUE(tile);

    // Towards the end edge nothing happens; towards the start the row goes.
    ui().drag(tile, tile->width() * 0.45);
    QuickDriver::settle();
    ASSERT_TRUE(wordTile(u"maison"_qs));
    // Past this drag the tile belongs to a removed row, so the pointer must not be used again.
    ui().drag(tile, -tile->width() * 0.6);
    QuickDriver::settle(500);
    EXPECT_FALSE(wordTile(u"maison"_qs));
    EXPECT_FALSE(stored(u"maison"_qs));
    EXPECT_EQ(ui().text(u"snackMessage"_qs), u"« maison » retiré."_qs);

    QQuickItem* other = wordTile(u"rivière"_qs);
    ASSERT_TRUE(other);
    // The Delete key acts on the focused row, so the focus is given first, as Tab would do.
    other->forceActiveFocus(Qt::TabFocusReason);
    ui().key(Qt::Key_Delete);
    QuickDriver::settle(500);
    EXPECT_FALSE(stored(u"rivière"_qs));
    EXPECT_TRUE(ui().find(u"vocabularyEmpty"_qs));
    EXPECT_EQ(ui().text(u"snackMessage"_qs), u"« rivière » retiré."_qs);
}

TEST_F(LearnScreenTest, TheWordEditorStoresTheTrimmedNoteEvenEmptyAndCancelKeepsIt)
{
    seed(u"maison"_qs, u"La maison est grande."_qs, u"Une maison"_qs, 3);
    openLearn();
    EXPECT_EQ(ui().findAll(u"strengthDot"_qs).size(), 5);
    EXPECT_EQ(ui().text(u"wordReview"_qs), u"Revu dans une semaine"_qs);

    // One round of the editor: open it, replace the text and leave by the given button. Both
    // buttons have to close it.
    const auto edit = [&](const QString& text, const QString& button) {
        ui().click(ui().find(u"editWordButton"_qs));
        QuickDriver::settle();
        QQuickItem* field = ui().find(u"noteField"_qs);
        ASSERT_TRUE(field);
        field->setProperty("text", text);
        ui().click(ui().find(button));
        QuickDriver::settle();
        EXPECT_FALSE(ui().findPopup(u"wordEditor"_qs));
    };
    edit(u""_qs, u"saveButton"_qs);
    // An emptied note is stored as a present but empty text, which differs from having no note at
    // all.
    EXPECT_EQ(stored(u"maison"_qs)->note, std::optional<QString>(u""_qs));
    edit(u"  abri\u00A0"_qs, u"cancelButton"_qs);
    EXPECT_EQ(stored(u"maison"_qs)->note, std::optional<QString>(u""_qs));
    // The no-break space at the end is trimmed like the ordinary spaces in front. The cancelled
    // round before used the same text, so the difference comes from the button alone.
    edit(u"  abri\u00A0"_qs, u"saveButton"_qs);
    EXPECT_EQ(stored(u"maison"_qs)->note, std::optional<QString>(u"abri"_qs));
    // Editing the note must not touch the progress of the word.
    EXPECT_EQ(stored(u"maison"_qs)->box, 3);
}

// Opens the dialog twice through the test's own opener: first with a blank word and a cancel, then
// with a real word confirmed by Enter.
TEST_F(LearnScreenTest, AWordAddedFromAParagraphKeepsItAsContextAndSaysSo)
{
    openLearn();
    std::unique_ptr<QObject> sheets = makeSheets();
    ASSERT_TRUE(sheets);
    const QString paragraph = u"La lune se levait sur la mer."_qs;
    // Each opening sets the outcome back to pending, so the second round cannot pass on the result
    // of the first.
    const auto open = [&] {
        QMetaObject::invokeMethod(sheets.get(), "run", Q_ARG(QVariant, QVariant::fromValue(screen())),
                                  Q_ARG(QVariant, paragraph));
        QuickDriver::settle();
        ASSERT_TRUE(ui().findPopup(u"addWordDialog"_qs));
        EXPECT_EQ(ui().text(u"addWordParagraph"_qs), paragraph);
    };
    const auto pressEnterInMeaning = [&] {
        ui().find(u"meaningField"_qs)->forceActiveFocus();
        ui().key(Qt::Key_Return);
        QuickDriver::settle();
    };

    open();
    ui().find(u"wordField"_qs)->setProperty("text", u" \u00A0 "_qs);
    EXPECT_FALSE(ui().find(u"addButton"_qs)->isEnabled());
    // Enter in the second field is another way to confirm. It must obey the same rule as the
    // disabled button and leave the dialog open.
    pressEnterInMeaning();
    EXPECT_TRUE(ui().findPopup(u"addWordDialog"_qs));
    ui().click(ui().find(u"cancelButton"_qs));
    QuickDriver::settle();
    EXPECT_EQ(sheets->property("outcome"), QVariant(false));
    EXPECT_TRUE(store().allWords().isEmpty());

    open();
    ui().find(u"wordField"_qs)->setProperty("text", u"  lune "_qs);
    // A meaning of spaces counts as none given, so the word is stored without a note, not with an
    // empty one.
    ui().find(u"meaningField"_qs)->setProperty("text", u"   "_qs);
    pressEnterInMeaning();
    EXPECT_FALSE(ui().findPopup(u"addWordDialog"_qs));
    EXPECT_EQ(sheets->property("outcome"), QVariant(true));
    const std::optional<VocabularyEntry> added = stored(u"lune"_qs);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->context, std::optional<QString>(paragraph));
    EXPECT_FALSE(added->note.has_value());
    EXPECT_EQ(ui().text(u"snackMessage"_qs), u"« lune » ajouté à votre vocabulaire."_qs);
    EXPECT_TRUE(wordTile(u"lune"_qs));
}

// Seven sentences where Marie is named three times inside them.
const QString storyText = u"Le matin, Marie ouvrit la porte du jardin. Le vent du nord soufflait sur la plaine. "
                          u"Puis Marie regarda longtemps la mer grise. Les oiseaux de la plaine chantaient encore. "
                          u"Ensuite Marie partit vers le port du village. Le soleil montait lentement sur la mer. "
                          u"La nuit tomba enfin sur le village endormi."_qs;

// The card depends on the player: it appears as soon as a document is loaded, and its spoken label
// carries the title.
TEST_F(LearnScreenTest, TheInsightsCardShowsOnlyWhileADocumentIsLoaded)
{
    openLearn();
    EXPECT_FALSE(ui().find(u"insightsCard"_qs));
    loadDocument(u"conte"_qs, storyText);
    ASSERT_TRUE(ui().find(u"insightsCard"_qs));
    EXPECT_EQ(ui().text(u"insightsDocumentTitle"_qs), u"Titre conte"_qs);
    EXPECT_EQ(ui().find(u"insightsCard"_qs)->property("semanticsLabel").toString(), u"Analyser Titre conte"_qs);
}

TEST_F(LearnScreenTest, WithoutADocumentTheInsightsSheetIsEmptyAndAnalysesNothing)
{
    openLearn();
    std::unique_ptr<QObject> sheets = makeSheets();
    ASSERT_TRUE(sheets);
    // The sheet is opened directly, because without a document the screen has no card to tap.
    QMetaObject::invokeMethod(sheets.get(), "showInsights", Q_ARG(QVariant, QVariant::fromValue(screen())));
    QuickDriver::settle();
    EXPECT_TRUE(ui().find(u"insightsNoDocument"_qs));
    EXPECT_FALSE(learn().analysing());
    EXPECT_FALSE(learn().hasAnalysis());
}

TEST_F(LearnScreenTest, TheInsightsSheetAnalysesOnceShowsCountedTabsAndATapClosesThenSeeks)
{
    openLearn();
    loadDocument(u"conte"_qs, storyText);
    const auto openSheet = [&] {
        ui().click(ui().find(u"insightsCard"_qs));
        QuickDriver::settle();
        ASSERT_TRUE(ui().findPopup(u"insightsSheet"_qs));
    };
    openSheet();
    ASSERT_TRUE(ui().find(u"insightsTabs"_qs));
    // Read from the controller, since the analysis decides how many sentences it keeps; the tab
    // must show the same number.
    const int sentences = int(learn().analysis()->keySentences.size());
    EXPECT_GT(sentences, 0);
    EXPECT_EQ(ui().text(u"keyPointsTab"_qs), u"Points clés (%1)"_qs.arg(sentences));
    EXPECT_EQ(ui().text(u"namesTab"_qs), u"Noms (1)"_qs);

    ui().click(ui().find(u"namesTab"_qs));
    QuickDriver::settle(100);
    EXPECT_EQ(ui().text(u"nameBadge"_qs), u"M"_qs);
    ui().click(ui().find(u"nameTile"_qs));
    QuickDriver::settle();
    EXPECT_FALSE(ui().findPopup(u"insightsSheet"_qs));
    // A tap on a name goes to its first mention. "Le matin, " is ten characters long, so Marie
    // starts at position 10.
    EXPECT_EQ(app().player().position(), storyText.indexOf(u"Marie"_qs));

    // Again on the same document: the result is there at once.
    openSheet();
    EXPECT_TRUE(ui().find(u"insightsTabs"_qs));
    EXPECT_FALSE(ui().find(u"insightsLoading"_qs));
    ui().click(ui().find(u"keySentence"_qs));
    QuickDriver::settle();
    // Key sentences carry their offset in the text, and the tap hands that position to the player.
    EXPECT_EQ(app().player().position(), learn().analysis()->keySentences.first().offset);
}

QString repeatedStory(qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += storyText + u"\n"_qs;
    // Cut to exactly the requested length, so the last sentence may be incomplete.
    text.truncate(length);
    return text;
}

TEST_F(LearnScreenTest, ALongDocumentIsReadOffTheUiThreadWhileTheSheetShowsItsWait)
{
    openLearn();
    // Long enough that the analysis outlasts a round of the event loop on a busy machine.
    loadDocument(u"long"_qs, repeatedStory(2'000'000));
    // Declared before the watcher: locals are destroyed in reverse order, so the connection ends
    // before the counter it writes to.
    int frames = 0;
    QObject watcher; // ends the count with the test's locals
    // This signal is sent on the UI thread, so the counter needs no lock. A frame counted during
    // the analysis proves that the thread went on drawing.
    QObject::connect(m_view->window(), &QQuickWindow::afterAnimating, &watcher, [&] {
        if (learn().analysing())
            ++frames;
    });
    ui().click(ui().find(u"insightsCard"_qs));
    QuickDriver::waitFor([&] { return learn().analysing(); });
    // Fatal, because the checks that follow make sense only while the analysis is still running.
    ASSERT_TRUE(learn().analysing());
    QQuickItem* loading = ui().find(u"insightsLoading"_qs);
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->property("title").toString(), u"Lecture du document…"_qs);
    QTest::qWaitFor([&] { return ui().find(u"insightsTabs"_qs) != nullptr; }, 20'000);
    EXPECT_TRUE(ui().find(u"insightsTabs"_qs));
    EXPECT_GE(frames, 1);
}

// The controller still holds, or is still making, another text's analysis: the sheet waits for
// the loaded text's own, so no tap can seek by the other text's offsets.
TEST_F(LearnScreenTest, TheInsightsSheetShowsOnlyAResultOfTheLoadedText)
{
    openLearn();
    loadDocument(u"court"_qs, storyText);
    int wrongResultsShown = 0;
    QObject watcher; // ends the watch with the test's locals
    QObject::connect(&learn(), &LearnController::changed, &watcher, [&] {
        // Looks at each change of the controller, so a wrong result that shows for a moment is
        // caught even if the sheet corrects itself before the next check.
        if (ui().find(u"insightsTabs"_qs) && learn().analysedText() != storyText)
            ++wrongResultsShown;
    });
    ui().click(ui().find(u"insightsCard"_qs));
    QuickDriver::waitFor([&] { return ui().find(u"insightsTabs"_qs) != nullptr; });
    ASSERT_TRUE(ui().find(u"insightsTabs"_qs));

    // Another text's analysis starts (on a worker) while the sheet is open: the sheet waits, and
    // asks for its own text again once that analysis ends. The worker is held until the sheet
    // has been looked at, however fast the analysis.
    const QString other = repeatedStory(200'000);
    {
        // The inner block sets how long the worker is held: the analysis can finish only after the
        // closing brace, which is why the waiting state is checked inside it.
        test::HeldWorkers held;
        learn().analyse(other);
        ASSERT_TRUE(learn().analysing());
        EXPECT_TRUE(ui().find(u"insightsLoading"_qs));
        EXPECT_FALSE(ui().find(u"insightsTabs"_qs));
    }
    // Both conditions are needed: the other text's analysis ends first, and the sheet's own
    // request has to run after it.
    QuickDriver::waitFor([&] { return learn().analysedText() == storyText && !learn().analysing(); });
    QuickDriver::settle(100);
    EXPECT_TRUE(ui().find(u"insightsTabs"_qs));
    EXPECT_EQ(wrongResultsShown, 0);
    ui().click(ui().find(u"keySentence"_qs));
    QuickDriver::settle();
    EXPECT_EQ(app().player().position(), learn().analysis()->keySentences.first().offset);

    // A result of another text, already held when the sheet opens, is not shown either.
    learn().analyse(other);
    // The sheet is closed at this point, so nothing asks for the loaded text again and the other
    // result stays in the controller until the card is tapped.
    QuickDriver::waitFor([&] { return learn().analysedText() == other; });
    ui().click(ui().find(u"insightsCard"_qs));
    QuickDriver::settle();
    QuickDriver::waitFor([&] { return learn().analysedText() == storyText; });
    QuickDriver::settle(100);
    EXPECT_TRUE(ui().find(u"insightsTabs"_qs));
    EXPECT_EQ(wrongResultsShown, 0);
}

} // namespace
