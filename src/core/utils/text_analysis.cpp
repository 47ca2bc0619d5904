#include "core/utils/text_analysis.h"

#include "core/utils/french_words.h"
#include "core/utils/white_space.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace lirafon::TextAnalysis {

namespace {

// Sentences shorter than this once trimmed are noise (a lone quote, a dash).
constexpr qsizetype minSentenceLength = 2;
constexpr qsizetype minWordLength = 3;
constexpr qsizetype minKeyWords = 4;
constexpr qint64 minNameCount = 3;

// Titles that pair with the capitalised name after them (Madame Bovary, Général Dupont).
constexpr std::u16string_view titleList[] = {
    u"monsieur",  u"madame",  u"mademoiselle", u"docteur", u"professeur", u"maître", u"saint", u"sainte",   u"roi",
    u"reine",     u"prince",  u"princesse",    u"comte",   u"comtesse",   u"baron",  u"duc",   u"duchesse", u"général",
    u"capitaine", u"colonel", u"sergent",      u"père",    u"mère",       u"oncle",  u"tante", u"frère",    u"sœur",
};

// Words that are never names on their own.
constexpr std::u16string_view neverNameList[] = {
    u"le",           u"la",        u"les",      u"un",        u"une",      u"des",    u"ce",       u"cet",
    u"cette",        u"ces",       u"il",       u"elle",      u"ils",      u"elles",  u"on",       u"nous",
    u"vous",         u"je",        u"tu",       u"mais",      u"car",      u"donc",   u"or",       u"et",
    u"ou",           u"quand",     u"lorsque",  u"si",        u"comme",    u"puis",   u"alors",    u"ainsi",
    u"aussi",        u"enfin",     u"ensuite",  u"cependant", u"pourtant", u"après",  u"avant",    u"depuis",
    u"pendant",      u"dans",      u"sur",      u"sous",      u"pour",     u"par",    u"sans",     u"avec",
    u"chez",         u"vers",      u"entre",    u"chaque",    u"tout",     u"toute",  u"tous",     u"toutes",
    u"plusieurs",    u"certains",  u"jamais",   u"toujours",  u"déjà",     u"encore", u"plus",     u"moins",
    u"très",         u"peu",       u"bien",     u"non",       u"oui",      u"que",    u"qui",      u"quoi",
    u"dont",         u"où",        u"cela",     u"ceci",      u"voilà",    u"voici",  u"monsieur", u"madame",
    u"mademoiselle", u"chapitre",  u"page",     u"partie",    u"section",  u"livre",  u"tome",     u"note",
    u"exemple",      u"attention", u"remarque",
};

// What the split needs to know of a character; a line feed is also white space.
enum CharClass : quint8 { otherChar = 0, wordChar = 1, endMark = 2, lineFeed = 4, regexSpace = 8 };

// Word characters are letters, apostrophes and hyphens: ASCII, the French letters of Latin-1
// and Latin Extended-A, and the typographic apostrophe. End marks are . ! ? and …; white space
// is that of the regex class "\s".
quint8 classOf(char16_t u) noexcept
{
    static constexpr auto table = [] {
        std::array<quint8, 0x180> classes{};
        for (char16_t c = u'a'; c <= u'z'; ++c)
            classes[c] = classes[c - 32] = wordChar;
        classes[u'\''] = classes[u'-'] = wordChar;
        for (char16_t c : std::u16string_view(u"àâäáçèéêëîïíôöóùûüúÿñœæÀÂÄÁÇÈÉÊËÎÏÍÔÖÓÙÛÜÚŸÑŒÆ"))
            classes[c] = wordChar;
        classes[u'.'] = classes[u'!'] = classes[u'?'] = endMark;
        for (char16_t c = 0; c < classes.size(); ++c) {
            if (WhiteSpace::isRegexSpace(c))
                classes[c] = regexSpace;
        }
        classes[u'\n'] = lineFeed | regexSpace;
        return classes;
    }();
    if (u < table.size())
        return table[u];
    if (u == u'’')
        return wordChar;
    if (u == u'…')
        return endMark;
    return WhiteSpace::isRegexSpace(u) ? regexSpace : otherChar;
}

bool isCapitalised(QStringView word)
{
    const QChar first = word.front();
    return first.toLower() != first && first.toUpper() == first;
}

QSet<QString> foldedSet(std::span<const std::u16string_view> words)
{
    QSet<QString> set;
    for (std::u16string_view w : words)
        set.insert(FrenchWords::fold(QStringView(w.data(), qsizetype(w.size()))));
    return set;
}

// What the analysis needs to know about a word as written.
struct WordInfo
{
    // The id of its folded form when it is a content word (three letters or more, no function
    // word), otherwise -1.
    qsizetype contentId = -1;
    bool capitalised = false;
    // Capitalised and of three letters or more: a name, alone or after a title.
    bool mayBeName = false;
    bool title = false;
    // In the list of words that are never names on their own, or a function word.
    bool neverAName = false;
};

// A word as written, with a hash of its units taken while the word was read.
struct Spelling
{
    QStringView text;
    size_t hash = 0;

    friend bool operator==(const Spelling& a, const Spelling& b) noexcept
    {
        return a.hash == b.hash && a.text.size() == b.text.size() &&
               std::equal(a.text.begin(), a.text.end(), b.text.begin());
    }
    friend size_t qHash(const Spelling& spelling, size_t seed) noexcept { return spelling.hash ^ seed; }
};

// Word knowledge for one analysis: each distinct spelling gets an id, and is folded and looked
// up once.
class Lexicon
{
public:
    qsizetype idOf(const Spelling& spelling)
    {
        const auto known = m_ids.constFind(spelling);
        if (known != m_ids.constEnd())
            return *known;
        const QStringView word = spelling.text;
        const qsizetype id = m_infos.size();
        m_ids.insert(spelling, id);
        m_spellings.append(word);
        m_infos.append(infoOf(word));
        return id;
    }

    const WordInfo& info(qsizetype id) const { return m_infos[id]; }
    QStringView spelling(qsizetype id) const { return m_spellings[id]; }
    qsizetype contentWords() const { return m_contentIds.size(); }

private:
    WordInfo infoOf(QStringView word)
    {
        // Titles and content words have three letters or more; shorter words need no lookup.
        if (word.size() < minWordLength)
            return {.capitalised = isCapitalised(word)};
        static const QSet<QString> titles = foldedSet(titleList);
        static const QSet<QString> neverNames = foldedSet(neverNameList);
        const QString folded = FrenchWords::fold(word);
        const bool stopWord = FrenchWords::isStopWord(word);
        WordInfo info;
        if (!stopWord)
            info.contentId = m_contentIds.emplace(folded, m_contentIds.size()).value();
        info.capitalised = isCapitalised(word);
        info.mayBeName = info.capitalised;
        info.title = titles.contains(folded);
        info.neverAName = stopWord || neverNames.contains(folded);
        return info;
    }

    // Keys are views into the analysed text, which outlives the lexicon.
    QHash<Spelling, qsizetype> m_ids;
    QList<QStringView> m_spellings;
    QList<WordInfo> m_infos;
    QHash<QString, qsizetype> m_contentIds;
};

struct Token
{
    qsizetype offset = 0; // in the text
    qsizetype word = 0;   // the lexicon's id of its spelling
};

// Where a sentence's words lie in the lists of a split text: [first, end) of each.
struct Range
{
    qsizetype first = 0;
    qsizetype end = 0;
};

struct Sentence
{
    QStringView text; // trimmed
    qsizetype offset = 0;
    Range tokens;
    Range contentWords;
    Range nameWords;
};

// A text split into sentences and words, shared by the summary and the names. Besides every
// word, it keeps the content ids of the content words and the places of the words that may be
// names, which are all that the summary and the names look at.
struct SplitText
{
    QList<Sentence> sentences;
    QList<Token> tokens;
    QList<qsizetype> contentIds;
    QList<qsizetype> nameTokens;
    Lexicon lexicon;

    const WordInfo& info(qsizetype token) const { return lexicon.info(tokens[token].word); }
};

// The text split after every run of . ! ? … followed by one white-space character, and after
// every other line feed; pieces shorter than two units once trimmed are dropped. Words are runs
// of letters, apostrophes and hyphens (l’Europe, aujourd'hui, Jean-Pierre); both are read in one
// pass, as no word runs across the end of a sentence.
SplitText split(QStringView text)
{
    SplitText result;
    // About one word in six characters of prose.
    result.tokens.reserve(text.size() / 6);
    result.contentIds.reserve(text.size() / 12);
    qsizetype start = 0;
    Sentence next;
    const auto cut = [&](qsizetype end) {
        const QStringView trimmed = WhiteSpace::trimmedView(text.sliced(start, end - start));
        next.tokens.end = result.tokens.size();
        next.contentWords.end = result.contentIds.size();
        next.nameWords.end = result.nameTokens.size();
        // The offset is where the trimmed sentence begins, so that it and the offsets of its
        // words point at them in the text.
        if (trimmed.size() >= minSentenceLength) {
            next.text = trimmed;
            next.offset = trimmed.data() - text.data();
            result.sentences.append(next);
        } else {
            result.tokens.resize(next.tokens.first);
            result.contentIds.resize(next.contentWords.first);
            result.nameTokens.resize(next.nameWords.first);
        }
        next = Sentence{{}, 0, {result.tokens.size()}, {result.contentIds.size()}, {result.nameTokens.size()}};
        start = end;
    };
    const auto add = [&](qsizetype offset, const Spelling& spelling) {
        const qsizetype word = result.lexicon.idOf(spelling);
        const WordInfo& info = result.lexicon.info(word);
        if (info.contentId >= 0)
            result.contentIds.append(info.contentId);
        if (info.mayBeName)
            result.nameTokens.append(result.tokens.size());
        result.tokens.append({offset, word});
    };

    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const quint8 kind = classOf(units[i]);
        if (kind & wordChar) {
            const qsizetype wordStart = i;
            size_t hash = 0;
            do {
                hash = hash * 31 + units[i++];
            } while (i < n && (classOf(units[i]) & wordChar));
            add(wordStart, Spelling{text.sliced(wordStart, i - wordStart), hash});
        } else if (kind & endMark) {
            while (i < n && (classOf(units[i]) & endMark))
                ++i;
            if (i < n && (classOf(units[i]) & regexSpace))
                cut(++i);
        } else if (kind & lineFeed) {
            cut(++i);
        } else {
            ++i;
        }
    }
    cut(n);
    return result;
}

QList<KeySentence> keySentences(const SplitText& split)
{
    QList<KeySentence> result;
    const QList<Sentence>& all = split.sentences;
    if (all.size() <= maxKeySentences) {
        for (const Sentence& sentence : all)
            result.append({sentence.text.toString(), sentence.offset, 1.0});
        return result;
    }

    // Every piece of the text lies in some sentence, so the sentences' words are the text's.
    if (split.lexicon.contentWords() == 0)
        return result;
    QList<qint64> frequency(split.lexicon.contentWords(), 0);
    for (qsizetype id : split.contentIds)
        ++frequency[id];

    struct Candidate
    {
        qsizetype sentence;
        double score;
    };
    QList<Candidate> candidates;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Range words = all[i].contentWords;
        const qint64 count = words.end - words.first;
        double sum = 0;
        for (qsizetype w = words.first; w < words.end; ++w)
            sum += double(frequency[split.contentIds[w]]);
        if (count >= minKeyWords)
            candidates.append({i, sum / std::sqrt(double(count))});
    }
    // The best scores, the earlier sentence first among equals.
    const qsizetype kept = std::min(candidates.size(), maxKeySentences);
    std::partial_sort(candidates.begin(), candidates.begin() + kept, candidates.end(),
                      [](const Candidate& a, const Candidate& b) {
                          return a.score > b.score || (a.score == b.score && a.sentence < b.sentence);
                      });
    candidates.resize(kept);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.sentence < b.sentence; });
    for (const Candidate& candidate : candidates) {
        const Sentence& sentence = all[candidate.sentence];
        result.append({sentence.text.toString(), sentence.offset, candidate.score});
    }
    return result;
}

// A name as the ids of its spellings: a word alone, or a title and the word after it. Words
// hold no space, so two names are the same text exactly when their keys are equal.
using NameKey = std::pair<qsizetype, qsizetype>;
constexpr qsizetype noWord = -1;

// The name that the name word at `index` of the sentence stands for, if any: a capitalised word
// of three letters or more, or a title with the capitalised word after it.
std::optional<NameKey> nameAt(const SplitText& split, const Sentence& sentence, qsizetype index)
{
    const qsizetype word = split.tokens[index].word;
    if (split.lexicon.info(word).title) {
        if (index + 1 < sentence.tokens.end && split.info(index + 1).capitalised)
            return NameKey{word, split.tokens[index + 1].word};
        return std::nullopt;
    }
    // A word after a title belongs to the title's pair.
    if (index == sentence.tokens.first || !split.info(index - 1).title)
        return NameKey{word, noWord};
    return std::nullopt;
}

QString nameText(const Lexicon& lexicon, const NameKey& key)
{
    QString name = lexicon.spelling(key.first).toString();
    if (key.second != noWord) {
        name += u' ';
        name += lexicon.spelling(key.second);
    }
    return name;
}

QList<DetectedName> names(const SplitText& split)
{
    // Every name met, in the order first met. A name only counts once it was seen away from
    // the start of a sentence, where every word is capitalised, and not as a word that is never
    // a name on its own.
    struct Met
    {
        DetectedName name;
        bool candidate = false;
    };
    QList<Met> met;
    QHash<NameKey, qsizetype> indexOf;
    for (const Sentence& sentence : split.sentences) {
        for (qsizetype w = sentence.nameWords.first; w < sentence.nameWords.end; ++w) {
            const qsizetype i = split.nameTokens[w];
            const std::optional<NameKey> name = nameAt(split, sentence, i);
            if (!name)
                continue;
            const auto known = indexOf.constFind(*name);
            qsizetype at = 0;
            if (known != indexOf.constEnd()) {
                at = *known;
                ++met[at].name.count;
            } else {
                at = met.size();
                indexOf.insert(*name, at);
                met.append(Met{{nameText(split.lexicon, *name), 1, split.tokens[i].offset, sentence.text.toString()}});
            }
            const WordInfo& info = split.info(i);
            if (i != sentence.tokens.first && (info.title || !info.neverAName))
                met[at].candidate = true;
        }
    }
    QList<DetectedName> found;
    for (Met& name : met) {
        if (name.candidate && name.name.count >= minNameCount)
            found.append(std::move(name.name));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const DetectedName& a, const DetectedName& b) { return a.count > b.count; });
    if (found.size() > maxNames)
        found.resize(maxNames);
    return found;
}

} // namespace

QList<KeySentence> summarise(QStringView text)
{
    return keySentences(split(text));
}

QList<DetectedName> findNames(QStringView text)
{
    return names(split(text));
}

DocumentAnalysis analyse(QStringView text)
{
    const SplitText parts = split(text);
    return {keySentences(parts), names(parts)};
}

} // namespace lirafon::TextAnalysis
