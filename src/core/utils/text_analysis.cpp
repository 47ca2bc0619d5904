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

bool isEndMark(QChar c) noexcept
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

// Letters, apostrophes and hyphens: ASCII, the French letters of Latin-1 and Latin Extended-A,
// and the typographic apostrophe.
bool isWordChar(QChar c) noexcept
{
    static constexpr auto table = [] {
        std::array<bool, 0x180> is{};
        for (char16_t u = u'a'; u <= u'z'; ++u)
            is[u] = is[u - 32] = true;
        is[u'\''] = is[u'-'] = true;
        for (char16_t u : std::u16string_view(u"àâäáçèéêëîïíôöóùûüúÿñœæÀÂÄÁÇÈÉÊËÎÏÍÔÖÓÙÛÜÚŸÑŒÆ"))
            is[u] = true;
        return is;
    }();
    const char16_t u = c.unicode();
    return u < table.size() ? table[u] : u == u'’';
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
    bool title = false;
    // In the list of words that are never names on their own, or a function word.
    bool neverAName = false;
};

// Word knowledge for one analysis: each distinct spelling gets an id, and is folded and looked
// up once.
class Lexicon
{
public:
    qsizetype idOf(QStringView word)
    {
        const auto known = m_ids.constFind(word);
        if (known != m_ids.constEnd())
            return *known;
        const qsizetype id = m_infos.size();
        m_ids.insert(word, id);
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
        info.title = titles.contains(folded);
        info.neverAName = stopWord || neverNames.contains(folded);
        return info;
    }

    // Keys are views into the analysed text, which outlives the lexicon.
    QHash<QStringView, qsizetype> m_ids;
    QList<QStringView> m_spellings;
    QList<WordInfo> m_infos;
    QHash<QString, qsizetype> m_contentIds;
};

struct Token
{
    qsizetype offset = 0; // in the text
    qsizetype word = 0;   // the lexicon's id of its spelling
};

struct Sentence
{
    QStringView text; // trimmed
    qsizetype offset = 0;
    // Its words: tokens [firstToken, endToken) of the text's.
    qsizetype firstToken = 0;
    qsizetype endToken = 0;
};

// A text split into sentences and words, shared by the summary and the names.
struct SplitText
{
    QList<Sentence> sentences;
    QList<Token> tokens;
    Lexicon lexicon;

    const WordInfo& info(qsizetype token) const { return lexicon.info(tokens[token].word); }
};

// The text split after every run of . ! ? … followed by one white-space character, and after
// every other line feed; pieces shorter than two units once trimmed are dropped.
QList<Sentence> sentences(QStringView text)
{
    QList<Sentence> out;
    const auto add = [&](qsizetype start, qsizetype end) {
        const QStringView trimmed = WhiteSpace::trimmedView(text.sliced(start, end - start));
        // The offset is where the trimmed sentence begins, so that it and the offsets of its
        // words point at them in the text.
        if (trimmed.size() >= minSentenceLength)
            out.append({trimmed, trimmed.data() - text.data()});
    };
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        if (isEndMark(text[i])) {
            qsizetype j = i;
            while (j < n && isEndMark(text[j]))
                ++j;
            if (j < n && WhiteSpace::isRegexSpace(text[j].unicode())) {
                add(start, j + 1);
                start = j + 1;
                i = j + 1;
            } else {
                i = j;
            }
        } else if (text[i] == u'\n') {
            add(start, i + 1);
            start = ++i;
        } else {
            ++i;
        }
    }
    add(start, n);
    return out;
}

// Words: runs of letters, apostrophes and hyphens (l’Europe, aujourd'hui, Jean-Pierre).
void addTokens(SplitText& split, Sentence& sentence, qsizetype base)
{
    const QStringView text = sentence.text;
    sentence.firstToken = split.tokens.size();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && isWordChar(text[i]))
            ++i;
        split.tokens.append({base + start, split.lexicon.idOf(text.sliced(start, i - start))});
    }
    sentence.endToken = split.tokens.size();
}

SplitText split(QStringView text)
{
    SplitText result;
    result.sentences = sentences(text);
    // About one word in six characters of prose.
    result.tokens.reserve(text.size() / 6);
    for (Sentence& sentence : result.sentences)
        addTokens(result, sentence, sentence.offset);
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
    for (const Token& token : split.tokens) {
        const qsizetype id = split.lexicon.info(token.word).contentId;
        if (id >= 0)
            ++frequency[id];
    }

    struct Candidate
    {
        qsizetype sentence;
        double score;
    };
    QList<Candidate> candidates;
    for (qsizetype i = 0; i < all.size(); ++i) {
        qint64 count = 0;
        double sum = 0;
        for (qsizetype t = all[i].firstToken; t < all[i].endToken; ++t) {
            const qsizetype id = split.info(t).contentId;
            if (id >= 0) {
                ++count;
                sum += double(frequency[id]);
            }
        }
        if (count >= minKeyWords)
            candidates.append({i, sum / std::sqrt(double(count))});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    if (candidates.size() > maxKeySentences)
        candidates.resize(maxKeySentences);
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

// The name that the token at `index` of the sentence stands for, if any: a capitalised word of
// three letters or more, or a title with the capitalised word after it. With `requireCandidate`
// a word known never to be a name on its own gives none.
std::optional<NameKey> nameAt(const SplitText& split, const Sentence& sentence, qsizetype index, bool requireCandidate)
{
    const qsizetype word = split.tokens[index].word;
    const WordInfo& info = split.lexicon.info(word);
    if (split.lexicon.spelling(word).size() < minWordLength || !info.capitalised)
        return std::nullopt;
    if (info.title) {
        if (index + 1 < sentence.endToken && split.info(index + 1).capitalised)
            return NameKey{word, split.tokens[index + 1].word};
        return std::nullopt;
    }
    if (requireCandidate && info.neverAName)
        return std::nullopt;
    // A word after a title belongs to the title's pair.
    if (index == sentence.firstToken || !split.info(index - 1).title)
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
    // A word is only a candidate once it was seen away from the start of a sentence, where every
    // word is capitalised.
    QSet<NameKey> candidates;
    for (const Sentence& sentence : split.sentences) {
        for (qsizetype i = sentence.firstToken + 1; i < sentence.endToken; ++i) {
            if (const std::optional<NameKey> name = nameAt(split, sentence, i, true))
                candidates.insert(*name);
        }
    }
    QList<DetectedName> found;
    if (candidates.isEmpty())
        return found;

    QHash<NameKey, qsizetype> indexOf;
    for (const Sentence& sentence : split.sentences) {
        for (qsizetype i = sentence.firstToken; i < sentence.endToken; ++i) {
            const std::optional<NameKey> name = nameAt(split, sentence, i, false);
            if (!name || !candidates.contains(*name))
                continue;
            const auto known = indexOf.constFind(*name);
            if (known != indexOf.constEnd()) {
                ++found[*known].count;
            } else {
                indexOf.insert(*name, found.size());
                found.append({nameText(split.lexicon, *name), 1, split.tokens[i].offset, sentence.text.toString()});
            }
        }
    }
    found.removeIf([](const DetectedName& name) { return name.count < minNameCount; });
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
