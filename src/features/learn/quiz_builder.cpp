#include "features/learn/quiz_builder.h"

#include "core/utils/french_words.h"
#include "core/utils/white_space.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace lirafon::QuizBuilder {

namespace {

// Three U+2026 in place of the word.
constexpr char16_t blankMark[] = u"………";
constexpr qsizetype maxDistractors = 3;

struct Candidate
{
    QString text;
    bool harvested;
};

std::optional<QString> trimmedNote(const VocabularyEntry& entry)
{
    return entry.note ? std::optional<QString>(WhiteSpace::trimmed(*entry.note)) : std::nullopt;
}

// The sentence with exactly the characters of the first occurrence of the word replaced, the
// match being made on folded forms (case and French accents ignored, inside longer words too).
std::optional<QString> blank(const QString& sentence, const QString& word)
{
    const QString foldedWord = FrenchWords::fold(word);
    if (foldedWord.isEmpty())
        return std::nullopt;
    QList<qsizetype> sources;
    const QString foldedSentence = FrenchWords::fold(sentence, &sources);
    const qsizetype at = foldedSentence.indexOf(foldedWord);
    if (at < 0)
        return std::nullopt;
    // Folding may turn one character into several units (œ into oe): the blank covers every
    // source character the match touches, and no more.
    const qsizetype start = sources[at];
    const qsizetype lastSource = sources[at + foldedWord.size() - 1];
    qsizetype after = at + foldedWord.size();
    while (sources[after] <= lastSource)
        ++after;
    const qsizetype end = sources[after];
    return sentence.left(start) + QString::fromUtf16(blankMark) + sentence.mid(end);
}

// The first character (a whole code point) and the length in UTF-16 units.
QString hintFor(const QString& word)
{
    const QStringView trimmed = WhiteSpace::trimmedView(word);
    if (trimmed.isEmpty())
        return {};
    const qsizetype firstLength =
        trimmed.size() > 1 && trimmed[0].isHighSurrogate() && trimmed[1].isLowSurrogate() ? 2 : 1;
    return trimmed.left(firstLength).toString() + u"… ("_qs + QString::number(trimmed.size()) + u" lettres)"_qs;
}

// Letters A–Z, a–z and U+00C0 to U+00FF.
bool isHarvestLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= 0xC0 && u <= 0xFF);
}

bool isHarvestInner(QChar c)
{
    return isHarvestLetter(c) || c == u'\'' || c == u'’' || c == u'-';
}

// Calls found(start, length) for each run of a letter followed by at least two letters,
// apostrophes or hyphens, in text order, each run as long as it goes. Scanned by hand: a lone
// surrogate in a context would make a regular expression find nothing at all.
template <typename Found>
void forEachHarvestRun(QStringView text, Found found)
{
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isHarvestLetter(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && isHarvestInner(text[end]))
            ++end;
        if (end - i >= 3) {
            found(i, end - i);
            i = end;
        } else {
            ++i;
        }
    }
}

// Content words of every saved context, in lower case, each folded form once. A word first met
// capitalised inside a paragraph is taken for a name and never gathered, not even later in
// lower case.
QStringList harvest(const QList<VocabularyEntry>& allWords)
{
    QSet<QString> seen;
    QStringList gathered;
    for (const VocabularyEntry& entry : allWords) {
        if (!entry.context)
            continue;
        const QStringView context(*entry.context);
        forEachHarvestRun(context, [&](qsizetype start, qsizetype length) {
            const QStringView match = context.mid(start, length);
            if (FrenchWords::isStopWord(match))
                return;
            const QString folded = FrenchWords::fold(match);
            if (folded.size() < 4)
                return;
            if (seen.contains(folded))
                return;
            seen.insert(folded);
            if (start != 0 && match[0] == match[0].toUpper())
                return;
            gathered.append(match.toString().toLower());
        });
    }
    return gathered;
}

// At most three wrong words: of the candidates closest in length to the word (saved words
// before gathered ones at equal distance), a random few.
QStringList distractors(const VocabularyEntry& entry, const QList<VocabularyEntry>& allWords,
                        const QStringList& harvested, RandomSource& random)
{
    QSet<QString> taken{FrenchWords::fold(entry.word)};
    QList<Candidate> candidates;
    const auto offer = [&](const QString& text, bool fromHarvest) {
        const QString folded = FrenchWords::fold(text);
        if (folded.size() < 3 || taken.contains(folded))
            return;
        taken.insert(folded);
        candidates.append({text, fromHarvest});
    };
    for (const VocabularyEntry& other : allWords) {
        if (other.normalised != entry.normalised)
            offer(other.word, false);
    }
    for (const QString& word : harvested)
        offer(word, true);
    if (candidates.isEmpty())
        return {};

    const qsizetype length = entry.word.size();
    const auto distance = [length](const Candidate& c) { return std::abs(c.text.size() - length); };
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        const qsizetype da = distance(a), db = distance(b);
        return da != db ? da < db : (!a.harvested && b.harvested);
    });
    const qsizetype closest = std::min(candidates.size(), std::max<qsizetype>(4, candidates.size() / 2));
    QStringList pool;
    for (qsizetype i = 0; i < closest; ++i)
        pool.append(candidates[i].text);
    shuffle(pool, random);
    return pool.mid(0, maxDistractors);
}

// At most three notes of other words, none twice and none equal to the word's own note.
QStringList noteDistractors(const VocabularyEntry& entry, const QList<VocabularyEntry>& allWords, RandomSource& random)
{
    const std::optional<QString> own = trimmedNote(entry);
    QStringList notes;
    for (const VocabularyEntry& other : allWords) {
        if (other.normalised == entry.normalised)
            continue;
        const std::optional<QString> note = trimmedNote(other);
        if (note && !note->isEmpty() && note != own && !notes.contains(*note))
            notes.append(*note);
    }
    shuffle(notes, random);
    return notes.mid(0, maxDistractors);
}

// The answer among the distractors, in a random order.
ChoiceOptions options(const QString& answer, const QStringList& distractors, RandomSource& random)
{
    ChoiceOptions options;
    options.texts = QStringList{answer} + distractors;
    shuffle(options.texts, random);
    options.answerIndex = options.texts.indexOf(answer);
    return options;
}

std::shared_ptr<const QuizQuestion> questionFor(const VocabularyEntry& entry, const QList<VocabularyEntry>& allWords,
                                                const QStringList& harvested, RandomSource& random)
{
    const QString context = entry.context ? WhiteSpace::trimmed(*entry.context) : QString();
    const std::optional<QString> note = trimmedNote(entry);
    const std::optional<QString> sentence = context.isEmpty() ? std::nullopt : blank(context, entry.word);

    if (entry.box >= 2 && sentence)
        return std::make_shared<WriteQuestion>(entry, *sentence, hintFor(entry.word));

    const QStringList words = distractors(entry, allWords, harvested, random);
    if (words.size() >= 2) {
        if (sentence)
            return std::make_shared<ClozeQuestion>(entry, *sentence, options(entry.word, words, random));
        if (note && !note->isEmpty()) {
            const QStringList notes = noteDistractors(entry, allWords, random);
            const bool reverse = random.truth();
            if (reverse && notes.size() >= 2)
                return std::make_shared<ReverseNoteQuestion>(entry, options(*note, notes, random));
            return std::make_shared<NoteQuestion>(entry, *note, options(entry.word, words, random));
        }
    }
    if (sentence)
        return std::make_shared<WriteQuestion>(entry, *sentence, hintFor(entry.word));
    return std::make_shared<RecallQuestion>(entry);
}

} // namespace

QuizQuestions build(const QList<VocabularyEntry>& entries, const QList<VocabularyEntry>& allWords)
{
    SeededRandomSource random = SeededRandomSource::fromSystem();
    return build(entries, allWords, random);
}

QuizQuestions build(const QList<VocabularyEntry>& entries, const QList<VocabularyEntry>& allWords, RandomSource& random)
{
    const QStringList harvested = harvest(allWords);
    QuizQuestions questions;
    questions.reserve(entries.size());
    for (const VocabularyEntry& entry : entries)
        questions.append(questionFor(entry, allWords, harvested, random));
    return questions;
}

} // namespace lirafon::QuizBuilder
