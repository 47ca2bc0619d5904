#pragma once

#include "core/utils/intent.h"
#include "domain/entities/document_analysis.h"
#include "domain/entities/duration.h"
#include "domain/entities/reading_stats.h"
#include "domain/entities/vocabulary_entry.h"
#include "features/learn/detected_name_list_model.h"
#include "features/learn/key_sentence_list_model.h"
#include "features/learn/quiz_progress.h"
#include "features/learn/quiz_state.h"
#include "features/learn/reading_stats_value.h"
#include "features/learn/vocabulary_list_model.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <optional>

namespace lirafon {

class LearningRepository;
class PreferencesService;

// The learning features' one shared controller: the saved words, the listening statistics, the
// daily goal, the quiz in progress and the last document analysis. The learning views only
// change them through it.
//
// Every operation is an intent: an error of the repository or the preferences ends it quietly,
// with the state the steps before the error left. Each change sends `changed` once.
class LearnController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(lirafon::ReadingStatsValue stats READ statsValue NOTIFY changed)
    Q_PROPERTY(double dailyGoalMs READ dailyGoalMs NOTIFY changed)
    // Today's whole seconds over the goal's, 0 to 1.
    Q_PROPERTY(double goalProgress READ goalProgress NOTIFY changed)
    Q_PROPERTY(bool hasMetGoalToday READ hasMetGoalToday NOTIFY changed)
    Q_PROPERTY(bool hasWords READ hasWords NOTIFY changed)
    // Counted again at each read.
    Q_PROPERTY(int dueCount READ dueCount NOTIFY dueCountChanged)
    // The saved words, newest first.
    Q_PROPERTY(lirafon::VocabularyListModel* words READ wordModel CONSTANT)
    Q_PROPERTY(lirafon::QuizState quiz READ quizState NOTIFY changed)
    // The current question has been answered.
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(bool lastAnswerCorrect READ lastAnswerCorrect NOTIFY changed)
    Q_PROPERTY(bool analysing READ analysing NOTIFY changed)
    Q_PROPERTY(bool hasAnalysis READ hasAnalysis NOTIFY changed)
    // The text the held analysis was made of; empty without one. A view compares it with the
    // text it shows, so that it never offers another text's offsets.
    Q_PROPERTY(QString analysedText READ analysedTextValue NOTIFY changed)
    // The last analysis failed; the next one clears it.
    Q_PROPERTY(bool analysisFailed READ analysisFailed NOTIFY changed)
    Q_PROPERTY(lirafon::KeySentenceListModel* keySentences READ keySentenceModel CONSTANT)
    Q_PROPERTY(lirafon::DetectedNameListModel* names READ nameModel CONSTANT)

public:
    // Analyses a document's text, off the UI thread for a long one.
    using Analyser = std::function<QFuture<DocumentAnalysis>(const QString& text)>;

    LearnController(LearningRepository& repository, PreferencesService& preferences, QObject* parent = nullptr);
    LearnController(LearningRepository& repository, PreferencesService& preferences, Analyser analyser,
                    QObject* parent = nullptr);

    const QList<VocabularyEntry>& words() const { return m_words; }
    const ReadingStats& stats() const { return m_stats; }
    // The goal as it was given, which the preferences store in whole minutes within bounds.
    Duration dailyGoal() const { return m_dailyGoal; }
    const std::optional<QuizProgress>& quiz() const { return m_quiz; }
    bool answered() const { return m_answered; }
    bool lastAnswerCorrect() const { return m_lastAnswerCorrect; }
    const std::optional<DocumentAnalysis>& analysis() const { return m_analysis; }
    const std::optional<QString>& analysedText() const { return m_analysedText; }
    bool analysing() const { return m_analysing; }
    bool hasAnalysis() const { return m_analysis.has_value(); }
    QString analysedTextValue() const { return m_analysedText.value_or(QString()); }
    bool analysisFailed() const { return m_analysisFailed; }

    bool hasWords() const { return !m_words.isEmpty(); }
    // The words due now, counted by the store at each call; 0 when it cannot count.
    int dueCount();
    // The five words of the lowest boxes.
    QList<VocabularyEntry> weakestWords() const;
    bool hasMetGoalToday() const { return m_stats.hasMetGoal(m_dailyGoal); }
    double goalProgress() const { return m_stats.progressToward(m_dailyGoal); }

    ReadingStatsValue statsValue() const { return ReadingStatsValue::of(m_stats); }
    // Milliseconds as a QML number.
    double dailyGoalMs() const;
    QuizState quizState() const { return QuizState::of(m_quiz); }
    VocabularyListModel* wordModel() { return &m_wordModel; }
    KeySentenceListModel* keySentenceModel() { return &m_keySentenceModel; }
    DetectedNameListModel* nameModel() { return &m_nameModel; }

    // Reads the words and the statistics again.
    Q_INVOKABLE void refresh();
    // Asks the words due now (at most 10), else the five weakest; without any word nothing
    // changes and nothing is sent.
    Q_INVOKABLE void startQuiz();
    // Records the answer to the current question, once.
    Q_INVOKABLE void answer(bool right);
    // Answers the current choice question with the option at `index`.
    Q_INVOKABLE void answerChoice(int index);
    // Answers the current typed question with the text typed.
    Q_INVOKABLE void answerTyped(const QString& text);
    // Moves past an answered question; after the last one the words and statistics are read again.
    Q_INVOKABLE void nextQuestion();
    // Drops the quiz (answers given stay recorded) and reads the words and statistics again.
    Q_INVOKABLE void endQuiz();

    // A different goal is shown at once, then stored.
    void setDailyGoal(Duration goal);
    Q_INVOKABLE void setDailyGoalMs(qint64 ms);

    // The word stored, or its saved twin (same folded form) as it is kept; none when the store failed.
    std::optional<VocabularyEntry> addWord(const QString& word, const std::optional<QString>& context,
                                           const std::optional<QString>& note);
    // The add-word dialog's result: the paragraph as context; an empty meaning is none. False when
    // the store failed.
    Q_INVOKABLE bool addNewWord(const QString& word, const QString& context, const QString& meaning);
    Q_INVOKABLE void deleteWord(const QString& id);
    // Stores the note given, an empty one included.
    Q_INVOKABLE void editNote(const QString& id, const QString& note);

    // Analyses a document's text unless it is the text last analysed or an analysis is running
    // (a request meanwhile is dropped, whatever its text). A failure keeps no result.
    Q_INVOKABLE void analyse(const QString& text);
    // Tells the views to count the due words again, as when the learn screen shows.
    Q_INVOKABLE void recountDue();

signals:
    void changed();
    // The due count may differ: read it again. Sent with every change too.
    void dueCountChanged();

private:
    // Runs steps that do not wait as one intent.
    void act(std::function<void()> steps);
    QCoro::Task<> analyseSteps(Intent intent, QString text);
    void reload();
    void answerNow(bool right);
    void showAnalysis();
    void notify();

    LearningRepository& m_repository;
    PreferencesService& m_preferences;
    Analyser m_analyser;

    QList<VocabularyEntry> m_words;
    ReadingStats m_stats;
    Duration m_dailyGoal{0};
    std::optional<QuizProgress> m_quiz;
    bool m_answered = false;
    bool m_lastAnswerCorrect = false;
    std::optional<DocumentAnalysis> m_analysis;
    std::optional<QString> m_analysedText;
    bool m_analysing = false;
    bool m_analysisFailed = false;

    VocabularyListModel m_wordModel;
    KeySentenceListModel m_keySentenceModel;
    DetectedNameListModel m_nameModel;
};

} // namespace lirafon
