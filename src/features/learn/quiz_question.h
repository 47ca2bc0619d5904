#pragma once

#include "core/utils/enum_names.h"
#include "domain/entities/vocabulary_entry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace lirafon {

// One question of a quiz about one saved word. Questions are immutable.
class QuizQuestion
{
public:
    enum class Kind { recall, write, cloze, note, reverseNote };

    virtual ~QuizQuestion();

    const VocabularyEntry& entry() const { return m_entry; }
    Kind kind() const { return m_kind; }
    // The interface-string key of the question's instruction line.
    virtual QString prompt() const = 0;

protected:
    QuizQuestion(Kind kind, VocabularyEntry entry) : m_entry(std::move(entry)), m_kind(kind) {}

private:
    VocabularyEntry m_entry;
    Kind m_kind;
};

template <>
struct EnumNames<QuizQuestion::Kind>
{
    static constexpr std::u16string_view values[] = {u"recall", u"write", u"cloze", u"note", u"reverseNote"};
};

using QuizQuestions = QList<std::shared_ptr<const QuizQuestion>>;

// The word as saved; the user says whether they know it.
class RecallQuestion final : public QuizQuestion
{
public:
    explicit RecallQuestion(VocabularyEntry entry) : QuizQuestion(Kind::recall, std::move(entry)) {}
    QString prompt() const override;
};

// The context with the word blanked out; the user types the word.
class WriteQuestion final : public QuizQuestion
{
public:
    WriteQuestion(VocabularyEntry entry, QString sentence, QString hint)
        : QuizQuestion(Kind::write, std::move(entry)), m_sentence(std::move(sentence)), m_hint(std::move(hint))
    {}
    QString prompt() const override;

    const QString& sentence() const { return m_sentence; }
    // The first letter and the length, e.g. "m… (6 lettres)".
    const QString& hint() const { return m_hint; }
    // Right when the trimmed text folds to the word's folded form.
    bool isCorrect(const QString& text) const;

private:
    QString m_sentence;
    QString m_hint;
};

// The options in display order and the position of the right one.
struct ChoiceOptions
{
    QStringList texts;
    qsizetype answerIndex = 0;
};

// A question answered by picking one of a few options.
class ChoiceQuestion : public QuizQuestion
{
public:
    const QStringList& options() const { return m_options.texts; }
    qsizetype answerIndex() const { return m_options.answerIndex; }
    bool isCorrect(qsizetype index) const { return index == m_options.answerIndex; }

protected:
    ChoiceQuestion(Kind kind, VocabularyEntry entry, ChoiceOptions options)
        : QuizQuestion(kind, std::move(entry)), m_options(std::move(options))
    {}

private:
    ChoiceOptions m_options;
};

// The word as saved; the options are notes of saved words.
class ReverseNoteQuestion final : public ChoiceQuestion
{
public:
    ReverseNoteQuestion(VocabularyEntry entry, ChoiceOptions options)
        : ChoiceQuestion(Kind::reverseNote, std::move(entry), std::move(options))
    {}
    QString prompt() const override;
};

// The word's trimmed note; the options are words.
class NoteQuestion final : public ChoiceQuestion
{
public:
    NoteQuestion(VocabularyEntry entry, QString note, ChoiceOptions options)
        : ChoiceQuestion(Kind::note, std::move(entry), std::move(options)), m_note(std::move(note))
    {}
    QString prompt() const override;

    const QString& note() const { return m_note; }

private:
    QString m_note;
};

// The context with the word blanked out; the options are words.
class ClozeQuestion final : public ChoiceQuestion
{
public:
    ClozeQuestion(VocabularyEntry entry, QString sentence, ChoiceOptions options)
        : ChoiceQuestion(Kind::cloze, std::move(entry), std::move(options)), m_sentence(std::move(sentence))
    {}
    QString prompt() const override;

    const QString& sentence() const { return m_sentence; }

private:
    QString m_sentence;
};

} // namespace lirafon
