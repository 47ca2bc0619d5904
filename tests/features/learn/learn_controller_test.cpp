/*
 * Runs the learn controller over a real repository and database, with a clock that moves only when
 * a test advances it. A test first writes words, reviews, sessions or a goal, then builds the
 * controller, which takes up what is stored at that moment. It then acts through the controller
 * and compares three things: the controller's own copy, the store behind it and the number of
 * change signals. The analysis tests can pass in their own analyser; a short text is done when the
 * call returns, while a long one goes to a worker and needs the event loop to run.
 */
#include "core/utils/background_work.h"
#include "core/utils/text_printers.h"
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/repositories/learning_repository.h"
#include "data/services/preferences_service.h"
#include "features/learn/learn_controller.h"
#include "support/data_fixture.h"
#include "support/virtual_clock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

// Members are built in the order they are declared: the repository takes the database and the
// clock, so both stand above it. Controllers are locals of the tests and therefore go before the
// repository they refer to.
class LearnControllerTest : public testing::Test
{
protected:
    // Saves the words one minute apart, so that they fall due in this order.
    void save(const QStringList& words)
    {
        // The clock also moves after the last word, so on return it is one minute past that save.
        for (const QString& word : words) {
            learning.addWord(word, u"Une phrase avec "_qs + word + u"."_qs, std::nullopt);
            clock.advance(60'000);
        }
    }

    // Reviews the stored word `times` times with the same answer.
    void review(const QString& word, bool correct, int times = 1)
    {
        // The words are read again on each pass, so a second review is handed the entry as the
        // first one left it. The word must already be saved with exactly this spelling, since the
        // search result is used as it is.
        for (int i = 0; i < times; ++i) {
            const QList<VocabularyEntry> all = learning.allWords();
            const auto entry = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.word == word; });
            learning.review(*entry, correct);
        }
    }

    // Build it after the test data is in place: words saved later straight through the repository
    // are not in the list it has read.
    std::unique_ptr<LearnController> makeController(LearnController::Analyser analyser = &BackgroundWork::analyse)
    {
        return std::make_unique<LearnController>(learning, preferences, std::move(analyser));
    }

    // Needs a running quiz. The order of the result is the order in which the questions are put.
    static QStringList askedWords(const LearnController& controller)
    {
        QStringList words;
        for (const auto& question : controller.quiz()->questions())
            words.append(question->entry().word);
        return words;
    }

    // Counts in the store, not in the controller's list, which can lag behind during a quiz.
    qint64 storedReviews()
    {
        const QList<VocabularyEntry> all = learning.allWords();
        return std::accumulate(all.begin(), all.end(), qint64(0),
                               [](qint64 sum, const VocabularyEntry& e) { return sum + e.reviews; });
    }

    test::VirtualClock clock;
    std::unique_ptr<AppDatabase> database = test::openDatabase();
    LearningRepository learning{*database, clock};
    PreferencesService preferences = PreferencesService::create();
};

// A French text of about `length` characters where Marie recurs inside sentences.
QString longText(qsizetype length)
{
    const QString sentence = u"Le matin, Marie traverse la place du marché avec son panier de légumes frais. "_qs;
    QString text;
    // Whole sentences are added, so the result can exceed the length by less than one sentence.
    while (text.size() < length)
        text += sentence;
    return text;
}

} // namespace

TEST_F(LearnControllerTest, StartsFromTheStoredGoalTheWordsAndTheStatistics)
{
    preferences.writeDailyGoal(30min);
    save({u"maison"_qs, u"jardin"_qs});
    auto controller = makeController();
    EXPECT_EQ(controller->dailyGoal(), 30min);
    ASSERT_EQ(controller->words().size(), 2);
    EXPECT_EQ(controller->words()[0].word, u"jardin"_qs); // newest first
    EXPECT_EQ(controller->wordModel()->rowCount(), 2);
    EXPECT_EQ(controller->stats().week.size(), 7);
    EXPECT_TRUE(controller->hasWords());
    EXPECT_FALSE(controller->quiz());
    EXPECT_FALSE(controller->quizState().active);
}

// Starting with nothing saved must leave views alone: there is neither a quiz nor a signal that
// would make them redraw.
TEST_F(LearnControllerTest, WithoutAnyWordNoQuizStartsAndNothingIsSent)
{
    auto controller = makeController();
    QSignalSpy changed(controller.get(), &LearnController::changed);
    controller->startQuiz();
    EXPECT_FALSE(controller->quiz());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LearnControllerTest, AQuizAsksTheTenEarliestDueWordsInDueOrder)
{
    QStringList words;
    for (int i = 1; i <= 12; ++i)
        words.append(u"mot"_qs + QString::number(i));
    save(words);
    auto controller = makeController();
    QSignalSpy changed(controller.get(), &LearnController::changed);
    controller->startQuiz();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(controller->quiz());
    // Twelve words are saved and ten asked, so mot11 and mot12, the latest to fall due, are left
    // out.
    EXPECT_EQ(askedWords(*controller), words.mid(0, 10));
    const QuizState state = controller->quizState();
    EXPECT_TRUE(state.active && state.hasQuestion);
    EXPECT_EQ(state.index, 0);
    EXPECT_EQ(state.count, 10);
    EXPECT_EQ(state.word, u"mot1"_qs);
}

// Each of the three words has just been reviewed and is due later, so the quiz falls back on
// strength: one wrong answer comes before two right ones, and those before four.
TEST_F(LearnControllerTest, WithNoneDueTheWeakestWordsAreAsked)
{
    save({u"fort"_qs, u"faible"_qs, u"moyen"_qs});
    review(u"fort"_qs, true, 4);
    review(u"faible"_qs, false);
    review(u"moyen"_qs, true, 2);
    auto controller = makeController();
    ASSERT_EQ(controller->dueCount(), 0);
    controller->startQuiz();
    ASSERT_TRUE(controller->quiz());
    EXPECT_EQ(askedWords(*controller), (QStringList{u"faible"_qs, u"moyen"_qs, u"fort"_qs}));
}

// Follows one question from start to results by its signal count: 1 after the start, still 1 after
// a step that is refused, 2 after the answer, still 2 after a repeated answer, and 4 after the
// last step.
TEST_F(LearnControllerTest, AnAnswerMovesTheWordOnceAndTheLastStepReadsTheWordsAgain)
{
    save({u"maison"_qs});
    auto controller = makeController();
    QSignalSpy changed(controller.get(), &LearnController::changed);
    controller->startQuiz();
    controller->nextQuestion(); // not answered yet
    EXPECT_EQ(controller->quiz()->index(), 0);
    EXPECT_EQ(changed.count(), 1);

    // The clock stands still during the test, so the new due time can be compared exactly: box 1
    // means one day, 86,400,000 ms, after the answer.
    const QDateTime answeredAt = clock.now();
    controller->answer(true);
    controller->answer(false); // a second answer to the same question
    EXPECT_EQ(changed.count(), 2);
    const VocabularyEntry stored = learning.allWords().first();
    EXPECT_EQ(stored.box, 1);
    EXPECT_EQ(answeredAt.msecsTo(stored.dueAt), 86'400'000);
    EXPECT_EQ(stored.reviews, 1);
    EXPECT_EQ(stored.successes, 1);
    EXPECT_TRUE(controller->answered());
    EXPECT_TRUE(controller->lastAnswerCorrect());
    EXPECT_EQ(controller->quiz()->correct(), 1);
    EXPECT_EQ(controller->words().first().box, 0); // read again only at the end
    EXPECT_EQ(controller->quiz()->current()->entry().box, 0);

    controller->nextQuestion();
    EXPECT_EQ(changed.count(), 4); // the words read again, then the step
    EXPECT_FALSE(controller->answered());
    // With a single question, index 1 is one past the end. The quiz stays active without a current
    // question, and that combination is how views recognise the results.
    EXPECT_EQ(controller->quiz()->index(), 1);
    EXPECT_FALSE(controller->quiz()->current());
    EXPECT_DOUBLE_EQ(controller->quiz()->score(), 1.0);
    EXPECT_EQ(controller->words().first().box, 1);
    const QuizState results = controller->quizState();
    EXPECT_TRUE(results.active);
    EXPECT_FALSE(results.hasQuestion);
}

// Answers the typed question rightly and the choice questions wrongly on purpose, so the final
// count of 1 shows that each answer went through the matching path.
TEST_F(LearnControllerTest, ViewsAnswerByOptionOrByTypedText)
{
    save({u"maison"_qs, u"jardin"_qs, u"soleil"_qs, u"chemin"_qs});
    review(u"maison"_qs, true, 2); // box 2 with its word in the context: a typed question
    // Three days on, the twice reviewed word is due again and takes its place in the quiz with the
    // others.
    clock.advance(3LL * 86'400'000);
    auto controller = makeController();
    controller->startQuiz();
    ASSERT_TRUE(controller->quiz());
    for (qsizetype i = 0; i < controller->quiz()->count(); ++i) {
        const QuizState state = controller->quizState();
        SCOPED_TRACE(state.word.toStdString());
        if (state.kind == u"write"_qs) {
            controller->answerChoice(0); // not a choice question
            EXPECT_FALSE(controller->answered());
            // Spaces around the word and capitals do not count against a typed answer.
            controller->answerTyped(u"  MAISON "_qs);
        } else {
            ASSERT_EQ(state.kind, u"cloze"_qs);
            // Picks an option that is certain to be wrong: the second when the right one is first,
            // otherwise the first.
            controller->answerChoice(state.answerIndex == 0 ? 1 : 0);
        }
        EXPECT_TRUE(controller->answered());
        EXPECT_EQ(controller->lastAnswerCorrect(), state.kind == u"write"_qs);
        controller->nextQuestion();
    }
    EXPECT_EQ(controller->quiz()->correct(), 1);
}

TEST_F(LearnControllerTest, ClosingAQuizMidwayKeepsTheAnswersGiven)
{
    save({u"un"_qs, u"deux"_qs, u"trois"_qs, u"quatre"_qs, u"cinq"_qs});
    auto controller = makeController();
    controller->startQuiz();
    ASSERT_EQ(controller->quiz()->count(), 5);
    controller->answer(true);
    controller->nextQuestion();
    controller->answer(false);
    controller->nextQuestion();
    // Created after the two answers, so that it counts the closing alone.
    QSignalSpy changed(controller.get(), &LearnController::changed);
    controller->endQuiz();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(controller->quiz());
    // Answers are stored as they are given, so the reviews of the two words survive a quiz that
    // never reached its results.
    EXPECT_EQ(storedReviews(), 2);

    // The next quiz starts from the due words again: the two answered ones are not due.
    controller->startQuiz();
    EXPECT_EQ(askedWords(*controller), (QStringList{u"trois"_qs, u"quatre"_qs, u"cinq"_qs}));
}

TEST(QuizProgress, ScoresRightAnswersOverQuestions)
{
    QuizQuestions four;
    for (int i = 0; i < 4; ++i)
        four.append(std::make_shared<RecallQuestion>(VocabularyEntry{}));
    // Progress is a value: answering and advancing each return a new one, which is why the loop
    // assigns the result back. Three right answers out of four give 0.75.
    QuizProgress progress(four);
    for (const bool right : {true, false, true, true})
        progress = progress.answered(right).advanced();
    EXPECT_DOUBLE_EQ(progress.score(), 0.75);
    EXPECT_EQ(progress.index(), 4);
    EXPECT_FALSE(progress.current());
    // Compares addresses, not contents: a copy of the list would be equal and still fail here.
    EXPECT_EQ(&progress.questions(), &progress.answered(true).questions()); // one list, carried along
    // Without questions the score is 0 and not the outcome of 0 / 0.
    EXPECT_DOUBLE_EQ(QuizProgress({}).score(), 0.0);
}

// The goal lives in two places that may differ: the controller holds 3 minutes as given, while the
// preferences raise it to their lower bound of 5.
TEST_F(LearnControllerTest, TheGoalIsHeldAsGivenAndStoredInBounds)
{
    auto controller = makeController();
    QSignalSpy changed(controller.get(), &LearnController::changed);
    controller->setDailyGoal(3min);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(controller->dailyGoal(), 3min);
    EXPECT_EQ(controller->dailyGoalMs(), 180'000);
    // A second service object reads the same stored preferences, so this looks at what was written
    // and not at the controller's copy.
    EXPECT_EQ(PreferencesService::create().readDailyGoal(), 5min);

    // The same goal again neither notifies nor stores.
    PreferencesService::create().writeDailyGoal(30min);
    // The 30 minutes written just before serve as a marker: had the controller stored its goal
    // again, 5 would be read below.
    controller->setDailyGoal(3min);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(PreferencesService::create().readDailyGoal(), 30min);

    controller->setDailyGoalMs(60'000);
    EXPECT_EQ(controller->dailyGoal(), 1min);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(LearnControllerTest, ProgressIsMeasuredAgainstTheGoalAsHeld)
{
    DocumentDao(*database).insertDocument(test::sampleDocument(u"d-1"_qs), {});
    // A session of 90 seconds. Against the 3 minutes held that is 90 / 180 = 0.5; against the 5
    // minutes stored it would be 0.3.
    learning.recordSession({u"d-1"_qs, clock.now().addSecs(-90), clock.now(), 100, true});
    auto controller = makeController();
    controller->setDailyGoal(3min); // stored as 5, held as 3
    EXPECT_DOUBLE_EQ(controller->goalProgress(), 0.5);
    EXPECT_FALSE(controller->hasMetGoalToday());
    controller->setDailyGoal(90s);
    EXPECT_DOUBLE_EQ(controller->goalProgress(), 1.0);
    EXPECT_TRUE(controller->hasMetGoalToday());
    EXPECT_EQ(controller->statsValue().todayMs, 90'000);
}

TEST_F(LearnControllerTest, AddingATwinReturnsTheStoredWordWithItsNote)
{
    auto controller = makeController();
    QSignalSpy changed(controller.get(), &LearnController::changed);
    const std::optional<VocabularyEntry> first =
        controller->addWord(u"elan"_qs, u"Un bel elan."_qs, u"un mouvement"_qs);
    // Differs from the first in spaces, capital and accent, none of which makes it another word.
    // The first note and context win over the new ones.
    const std::optional<VocabularyEntry> twin = controller->addWord(u" Élan "_qs, u"Autre."_qs, u"autre"_qs);
    ASSERT_TRUE(first && twin);
    EXPECT_EQ(twin->id, first->id);
    EXPECT_EQ(twin->note, u"un mouvement"_qs);
    EXPECT_EQ(twin->context, u"Un bel elan."_qs);
    EXPECT_EQ(controller->words().size(), 1);
    // Adding the twin also sends a signal, although the list keeps one word.
    EXPECT_EQ(changed.count(), 2);

    // A minute later, so that the new word is clearly the newest and takes row 0.
    clock.advance(60'000);
    controller->addNewWord(u"rive"_qs, u"Sur la rive."_qs, u""_qs); // no meaning given
    ASSERT_EQ(controller->words().size(), 2);
    EXPECT_EQ(controller->words()[0].word, u"rive"_qs);
    EXPECT_FALSE(controller->words()[0].note);
    EXPECT_EQ(controller->words()[0].context, u"Sur la rive."_qs);
}

// The saved words' model follows every change row by row, never reset.
TEST_F(LearnControllerTest, TheWordListChangesRowByRow)
{
    save({u"maison"_qs, u"jardin"_qs});
    auto controller = makeController();
    VocabularyListModel& model = *controller->wordModel();
    // Checks the model's signals against its rows during the whole test and aborts on the first
    // mismatch.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Finds a role by the name QML uses. An unknown name gives 0, the key's default, and not an
    // error.
    const auto roleOf = [&](const QByteArray& name) { return model.roleNames().key(name); };
    const auto cell = [&](int row, const QByteArray& role) { return model.data(model.index(row), roleOf(role)); };

    controller->addWord(u"soleil"_qs, std::nullopt, u"l’astre"_qs);
    ASSERT_EQ(inserted.count(), 1);
    // Argument 1 of rowsInserted is the first new row: the newest word goes on top.
    EXPECT_EQ(inserted.first().at(1).toInt(), 0);
    EXPECT_EQ(cell(0, "word").toString(), u"soleil"_qs);
    EXPECT_EQ(cell(0, "note").toString(), u"l’astre"_qs);
    EXPECT_FALSE(cell(0, "hasContext").toBool());
    EXPECT_EQ(cell(1, "context").toString(), u"Une phrase avec jardin."_qs);

    // An emptied note is stored as the empty text, not as "keep".
    controller->editNote(controller->words()[0].id, u""_qs);
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_EQ(learning.allWords()[0].note, u""_qs);
    EXPECT_TRUE(cell(0, "hasNote").toBool());

    // Row 1 of soleil, jardin, maison is jardin. Once it is gone, maison moves up to row 1.
    const QString gone = controller->words()[1].id;
    controller->deleteWord(gone);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(cell(1, "word").toString(), u"maison"_qs);
    EXPECT_EQ(reset.count(), 0);

    controller->editNote(gone, u"trop tard"_qs); // a word no longer saved
    EXPECT_EQ(dataChanged.count(), 1);
}

TEST_F(LearnControllerTest, TheDueCountIsCountedAtEachRead)
{
    save({u"maison"_qs});
    review(u"maison"_qs, false); // box 0 again, due in 4 hours
    auto controller = makeController();
    QSignalSpy recount(controller.get(), &LearnController::dueCountChanged);
    EXPECT_EQ(controller->dueCount(), 0);
    // Exactly four hours on, the word counts as due: the due moment itself is included. The
    // controller is told nothing in between, so the count cannot come from a value it kept.
    clock.advance(4LL * 3'600'000);
    EXPECT_EQ(controller->dueCount(), 1);
    controller->recountDue();
    EXPECT_EQ(recount.count(), 1);
}

// The database is closed once the controller has its word, so every later call meets a failing
// store. Nothing may throw or signal, and the word already held must stay listed because its
// deletion did not go through.
TEST_F(LearnControllerTest, AStoreErrorEndsTheOperationQuietly)
{
    save({u"maison"_qs});
    auto controller = makeController();
    database->close();
    QSignalSpy changed(controller.get(), &LearnController::changed);
    controller->startQuiz();
    EXPECT_FALSE(controller->quiz());
    EXPECT_FALSE(controller->addWord(u"jardin"_qs, std::nullopt, std::nullopt));
    controller->deleteWord(controller->words()[0].id);
    EXPECT_EQ(controller->words().size(), 1);
    EXPECT_EQ(controller->dueCount(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LearnControllerTest, TheSameTextIsAnalysedOnce)
{
    int runs = 0;
    // The counter is captured by reference and declared before the controller, so it outlives the
    // analyser that uses it.
    auto controller = makeController([&runs](const QString& text) {
        ++runs;
        return BackgroundWork::analyse(text);
    });
    const QString text = u"Marie arrive. Puis Marie part. Alors Marie revient. Enfin Marie dort."_qs;
    QSignalSpy changed(controller.get(), &LearnController::changed);
    controller->analyse(text);
    controller->analyse(text);
    // The second call with the same text is answered from the result already held: it neither runs
    // the analyser nor signals.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(changed.count(), 2); // started, then done
    ASSERT_TRUE(controller->hasAnalysis());
    EXPECT_EQ(controller->analysedText(), text);
    EXPECT_EQ(controller->keySentenceModel()->rowCount(), 4);
    ASSERT_EQ(controller->nameModel()->rowCount(), 1);
    EXPECT_EQ(
        controller->nameModel()->data(controller->nameModel()->index(0), DetectedNameListModel::CountRole).toInt(), 4);
}

TEST_F(LearnControllerTest, ALongTextIsAnalysedOnAWorkerAndARequestMeanwhileIsDropped)
{
    auto controller = makeController();
    const QString first = longText(150'000);
    controller->analyse(first);
    EXPECT_TRUE(controller->analysing()); // the UI thread goes on meanwhile
    EXPECT_FALSE(controller->hasAnalysis());
    // Dropped, not queued: the text held at the end is still the first one.
    controller->analyse(u"Un autre texte. Avec Paul et Paul puis Paul."_qs);
    // The result is delivered through the event loop, so the wait has to run it; 20 seconds is the
    // limit, not the expected time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->analysing(); }, 20'000));
    EXPECT_EQ(controller->analysedText(), first);
    ASSERT_TRUE(controller->hasAnalysis());
    ASSERT_FALSE(controller->analysis()->names.isEmpty());
    EXPECT_EQ(controller->analysis()->names.first().name, u"Marie"_qs);
    // The testers are created after the models are filled and go through their rows on
    // construction.
    QAbstractItemModelTester sentences(controller->keySentenceModel(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester names(controller->nameModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(LearnControllerTest, AFailedAnalysisKeepsNothingAndCanBeTriedAgain)
{
    bool fail = true;
    // The flag is captured by reference, so clearing it later lets the same controller succeed.
    // The exception is thrown inside the background task and must come back as a failed state, not
    // reach the caller.
    auto controller = makeController([&fail](const QString& text) {
        if (fail)
            return BackgroundWork::run(
                "test", 0, text, [](const QString&) -> DocumentAnalysis { throw std::runtime_error("out of memory"); });
        return BackgroundWork::analyse(text);
    });
    const QString text = u"Marie arrive. Puis Marie part. Alors Marie revient."_qs;
    QSignalSpy changed(controller.get(), &LearnController::changed);
    controller->analyse(text);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(controller->analysing());
    EXPECT_TRUE(controller->analysisFailed());
    EXPECT_FALSE(controller->hasAnalysis());
    // A failed text is not remembered as analysed. Otherwise the second request for it would be
    // taken for a repeat and ignored.
    EXPECT_FALSE(controller->analysedText());
    EXPECT_EQ(controller->keySentenceModel()->rowCount(), 0);

    fail = false;
    controller->analyse(text);
    EXPECT_FALSE(controller->analysisFailed());
    EXPECT_TRUE(controller->hasAnalysis());
    EXPECT_EQ(controller->keySentenceModel()->rowCount(), 3);
}
