/*
 * Keeps the learning state in memory and changes it in steps run as intents. Steps that do not
 * wait go through act(); analyseSteps() alone suspends, until its future ends. Changes to the
 * words are written to the repository first, then reload() copies words and statistics back and
 * notify() tells the views. A quiz goes from startQuiz() through an answer and nextQuestion() in
 * turn, with m_answered deciding which of the two is accepted, until endQuiz() drops it.
 */
#include "features/learn/learn_controller.h"

#include "core/utils/background_work.h"
#include "data/repositories/learning_repository.h"
#include "data/services/preferences_service.h"
#include "features/learn/quiz_builder.h"

#include <algorithm>
#include <limits>

namespace lirafon {

namespace {

constexpr qsizetype weakestCount = 5;

// A QCoro task starts eagerly, so the steps have run by the time this returns. An exception they
// throw is held in the task rather than thrown at the caller.
QCoro::Task<> runNow(std::function<void()> steps)
{
    steps();
    co_return;
}

} // namespace

LearnController::LearnController(LearningRepository& repository, PreferencesService& preferences, QObject* parent)
    : LearnController(repository, preferences, &BackgroundWork::analyse, parent)
{}

LearnController::LearnController(LearningRepository& repository, PreferencesService& preferences, Analyser analyser,
                                 QObject* parent)
    : QObject(parent), m_repository(repository), m_preferences(preferences), m_analyser(std::move(analyser)),
      m_wordModel(this), m_keySentenceModel(this), m_nameModel(this)
{
    m_dailyGoal = m_preferences.readDailyGoal();
    refresh();
}

int LearnController::dueCount()
{
    // Views read it as a property, where no error may pass.
    try {
        // Capped while still 64 bits wide, so that a huge count cannot turn negative in the
        // narrowing.
        return int(std::min<qint64>(m_repository.countDue(), std::numeric_limits<int>::max()));
    } catch (...) {
        return 0;
    }
}

QList<VocabularyEntry> LearnController::weakestWords() const
{
    // Sorts a copy, as m_words keeps the order the word model shows. The sort is stable: boxes 2,
    // 0, 1, 0 give the two zeros in their listed order, then 1, then 2. Fewer than five words are
    // all returned.
    QList<VocabularyEntry> words = m_words;
    std::stable_sort(words.begin(), words.end(),
                     [](const VocabularyEntry& a, const VocabularyEntry& b) { return a.box < b.box; });
    return words.mid(0, weakestCount);
}

double LearnController::dailyGoalMs() const
{
    return double(std::chrono::duration_cast<std::chrono::milliseconds>(m_dailyGoal).count());
}

void LearnController::refresh()
{
    act([this] { reload(); });
}

void LearnController::startQuiz()
{
    act([this] {
        QList<VocabularyEntry> entries = m_repository.dueWords();
        if (entries.isEmpty())
            entries = weakestWords();
        if (entries.isEmpty())
            return;
        // The builder also gets all the saved words, from which it draws wrong answers.
        m_quiz = QuizProgress(QuizBuilder::build(entries, m_words));
        // An answered question may remain from a quiz left midway; its flag would block the first
        // answer here.
        m_answered = false;
        notify();
    });
}

void LearnController::answer(bool right)
{
    act([this, right] { answerNow(right); });
}

void LearnController::answerChoice(int index)
{
    act([this, index] {
        // The cast gives null without a quiz, without a current question or for a question of
        // another kind, and the call then does nothing.
        if (const auto* choice = dynamic_cast<const ChoiceQuestion*>(m_quiz ? m_quiz->current() : nullptr))
            answerNow(choice->isCorrect(index));
    });
}

void LearnController::answerTyped(const QString& text)
{
    act([this, text] {
        if (const auto* write = dynamic_cast<const WriteQuestion*>(m_quiz ? m_quiz->current() : nullptr))
            answerNow(write->isCorrect(text));
    });
}

void LearnController::answerNow(bool right)
{
    // Until nextQuestion() clears m_answered, a second answer is ignored, so a question reviews
    // its word once.
    if (!m_quiz || !m_quiz->current() || m_answered)
        return;
    // Stored before the state changes: if this throws, the question stays unanswered and can be
    // answered again.
    m_repository.review(m_quiz->current()->entry(), right);
    m_answered = true;
    m_lastAnswerCorrect = right;
    m_quiz = m_quiz->answered(right);
    // The words are not read again here: the questions keep the boxes they were built with.
    notify();
}

void LearnController::nextQuestion()
{
    act([this] {
        // An unanswered question cannot be skipped.
        if (!m_quiz || !m_answered)
            return;
        m_answered = false;
        m_quiz = m_quiz->advanced();
        // With three questions, index 3 means the end. The quiz itself is kept until endQuiz() or
        // a new one, while the words take the boxes the reviews gave them.
        if (m_quiz->index() >= m_quiz->count())
            reload();
        notify();
    });
}

void LearnController::endQuiz()
{
    act([this] {
        m_quiz.reset();
        m_answered = false;
        reload();
    });
}

void LearnController::setDailyGoal(Duration goal)
{
    act([this, goal] {
        if (goal == m_dailyGoal)
            return;
        m_dailyGoal = goal;
        notify();
        m_preferences.writeDailyGoal(goal);
    });
}

void LearnController::setDailyGoalMs(qint64 ms)
{
    setDailyGoal(std::chrono::milliseconds(ms));
}

std::optional<VocabularyEntry> LearnController::addWord(const QString& word, const std::optional<QString>& context,
                                                        const std::optional<QString>& note)
{
    std::optional<VocabularyEntry> stored;
    // The steps write to a local by reference, which relies on act() finishing them before it
    // returns. The result is set before the reload, so an error there still returns the stored
    // word.
    act([&] {
        stored = m_repository.addWord(word, context, note);
        reload();
    });
    return stored;
}

bool LearnController::addNewWord(const QString& word, const QString& context, const QString& meaning)
{
    return addWord(word, context, meaning.isEmpty() ? std::nullopt : std::optional<QString>(meaning)).has_value();
}

void LearnController::deleteWord(const QString& id)
{
    act([this, id] {
        m_repository.deleteWord(id);
        reload();
    });
}

void LearnController::editNote(const QString& id, const QString& note)
{
    act([this, id, note] {
        // The repository takes the whole entry, hence the lookup; an id not among the held words
        // changes nothing.
        const auto entry =
            std::find_if(m_words.cbegin(), m_words.cend(), [&](const VocabularyEntry& e) { return e.id == id; });
        if (entry == m_words.cend())
            return;
        // A none note would keep the stored one: the text given is stored, even empty.
        m_repository.editWord(*entry, std::optional<QString>(note));
        reload();
    });
}

void LearnController::analyse(const QString& text)
{
    startIntent(this, [this, text](Intent intent) { return analyseSteps(intent, text); });
}

// The text is taken by value: it must live in the coroutine across the wait, when the caller's
// string may be gone.
QCoro::Task<> LearnController::analyseSteps(Intent intent, QString text)
{
    // A none m_analysedText equals no text, not even an empty one, so a first request or a retry
    // after a failure goes on.
    if (m_analysing || text == m_analysedText)
        co_return;
    m_analysing = true;
    m_analysisFailed = false;
    m_analysis.reset();
    // Empties both models before the wait, so that the previous text's sentences and names are not
    // shown meanwhile.
    showAnalysis();
    notify();

    std::optional<DocumentAnalysis> result;
    try {
        QFuture<DocumentAnalysis> work = m_analyser(text);
        QCoro::Task<DocumentAnalysis> waiting = intent.wait(work);
        result = co_await std::move(waiting);
    } catch (const IntentAbandoned&) {
        // Abandonment is not a failure: it leaves here, and none of the state below is written.
        throw;
    } catch (...) {
        // Reported through the failed flag below.
    }

    // A failure leaves no result and no text behind, so that the same text can be tried again.
    m_analysing = false;
    m_analysis = result;
    m_analysedText = result ? std::optional<QString>(text) : std::nullopt;
    m_analysisFailed = !result;
    showAnalysis();
    notify();
}

void LearnController::recountDue()
{
    // The count is not cached, so the signal is enough: a view that reads dueCount() again queries
    // the repository.
    emit dueCountChanged();
}

void LearnController::act(std::function<void()> steps)
{
    startIntent(this, [steps = std::move(steps)](Intent) { return runNow(steps); });
}

// Repository errors pass through, so it is called from within act().
void LearnController::reload()
{
    m_words = m_repository.allWords();
    m_stats = m_repository.stats();
    m_wordModel.setEntries(m_words);
    notify();
}

// The views hold the same two models throughout, so without an analysis these are emptied rather
// than replaced.
void LearnController::showAnalysis()
{
    m_keySentenceModel.setSentences(m_analysis ? m_analysis->keySentences : QList<KeySentence>());
    m_nameModel.setNames(m_analysis ? m_analysis->names : QList<DetectedName>());
}

void LearnController::notify()
{
    // Both signals are needed: dueCount listens only to its own, which recountDue() sends alone.
    emit changed();
    emit dueCountChanged();
}

} // namespace lirafon
