#include "core/utils/text_analysis.h"

#include "core/utils/french_words.h"
#include "core/utils/white_space.h"

#include <QHash>
#include <QSet>
#include <algorithm>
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

struct Sentence
{
    QStringView text; // trimmed
    qsizetype offset = 0;
};

bool isEndMark(QChar c) noexcept
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

bool isWordChar(QChar c) noexcept
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'\'' || u == u'-';
    static constexpr std::u16string_view letters = u"àâäáçèéêëîïíôöóùûüúÿñœæÀÂÄÁÇÈÉÊËÎÏÍÔÖÓÙÛÜÚŸÑŒÆ’";
    return u >= 0xC0 && letters.find(u) != std::u16string_view::npos;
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

// Word knowledge for one analysis: each distinct spelling is folded and looked up once.
class Lexicon
{
public:
    WordInfo operator()(QStringView word)
    {
        // Titles and content words have three letters or more; shorter words need no lookup.
        if (word.size() < minWordLength)
            return {.capitalised = isCapitalised(word)};
        const auto found = m_words.constFind(QString::fromRawData(word.data(), word.size()));
        if (found != m_words.constEnd())
            return *found;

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
        m_words.insert(word.toString(), info);
        return info;
    }

    qsizetype contentWords() const { return m_contentIds.size(); }

private:
    QHash<QString, WordInfo> m_words;
    QHash<QString, qsizetype> m_contentIds;
};

struct Token
{
    QStringView text;
    qsizetype offset = 0; // within the sentence's text
    WordInfo info;
};

// A text split into sentences and words, shared by the summary and the names.
struct SplitText
{
    QList<Sentence> sentences;
    QList<QList<Token>> words; // per sentence
    qsizetype contentWords = 0;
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
QList<Token> tokens(QStringView sentence, Lexicon& lexicon)
{
    QList<Token> out;
    const qsizetype n = sentence.size();
    for (qsizetype i = 0; i < n;) {
        if (!isWordChar(sentence[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && isWordChar(sentence[i]))
            ++i;
        const QStringView word = sentence.sliced(start, i - start);
        out.append({word, start, lexicon(word)});
    }
    return out;
}

SplitText split(QStringView text)
{
    SplitText result;
    result.sentences = sentences(text);
    result.words.reserve(result.sentences.size());
    Lexicon lexicon;
    for (const Sentence& sentence : result.sentences)
        result.words.append(tokens(sentence.text, lexicon));
    result.contentWords = lexicon.contentWords();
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
    if (split.contentWords == 0)
        return result;
    QList<qint64> frequency(split.contentWords, 0);
    for (const QList<Token>& words : split.words) {
        for (const Token& token : words) {
            if (token.info.contentId >= 0)
                ++frequency[token.info.contentId];
        }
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
        for (const Token& token : split.words[i]) {
            if (token.info.contentId >= 0) {
                ++count;
                sum += double(frequency[token.info.contentId]);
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

// The name that the token at `index` stands for, if any: a capitalised word of three letters or
// more, or a title with the capitalised word after it. With `requireCandidate` a word known never
// to be a name on its own gives none.
std::optional<QString> nameAt(const QList<Token>& words, qsizetype index, bool requireCandidate)
{
    const Token& token = words[index];
    if (token.text.size() < minWordLength || !token.info.capitalised)
        return std::nullopt;
    if (token.info.title) {
        if (index + 1 < words.size() && words[index + 1].info.capitalised)
            return token.text.toString() + u' ' + words[index + 1].text.toString();
        return std::nullopt;
    }
    if (requireCandidate && token.info.neverAName)
        return std::nullopt;
    // A word after a title belongs to the title's pair.
    if (index == 0 || !words[index - 1].info.title)
        return token.text.toString();
    return std::nullopt;
}

QList<DetectedName> names(const SplitText& split)
{
    // A word is only a candidate once it was seen away from the start of a sentence, where every
    // word is capitalised.
    QSet<QString> candidates;
    for (const QList<Token>& words : split.words) {
        for (qsizetype i = 1; i < words.size(); ++i) {
            if (const std::optional<QString> name = nameAt(words, i, true))
                candidates.insert(*name);
        }
    }
    QList<DetectedName> found;
    if (candidates.isEmpty())
        return found;

    QHash<QString, qsizetype> indexOf;
    for (qsizetype s = 0; s < split.sentences.size(); ++s) {
        const Sentence& sentence = split.sentences[s];
        const QList<Token>& words = split.words[s];
        for (qsizetype i = 0; i < words.size(); ++i) {
            const std::optional<QString> name = nameAt(words, i, false);
            if (!name || !candidates.contains(*name))
                continue;
            const auto known = indexOf.constFind(*name);
            if (known != indexOf.constEnd()) {
                ++found[*known].count;
            } else {
                indexOf.insert(*name, found.size());
                found.append({*name, 1, sentence.offset + words[i].offset, sentence.text.toString()});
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
