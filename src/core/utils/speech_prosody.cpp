#include "core/utils/speech_prosody.h"

#include "core/utils/white_space.h"

namespace lirafon::SpeechProsody {

namespace {

constexpr double sentencePause = 1.0;
constexpr double clausePause = 0.6;
constexpr double paragraphPause = 1.6;

bool isLineGap(QChar c) noexcept
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

bool isSentenceMark(QChar c) noexcept
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…' || c == u':' || c == u';';
}

bool isClosing(QChar c) noexcept
{
    return c == u'"' || c == u'»' || c == u'”' || c == u'’' || c == u'\'' || c == u')' || c == u']' || c == u'}';
}

// A line break is structural when a blank line follows it, or when what precedes it on its line
// ends a sentence or quotation, or when nothing precedes it.
bool isStructural(QStringView text, qsizetype n)
{
    qsizetype i = n + 1;
    while (i < text.size() && isLineGap(text[i]))
        ++i;
    if (i < text.size() && text[i] == u'\n')
        return true;

    i = n - 1;
    while (i >= 0 && isLineGap(text[i]))
        --i;
    if (i < 0)
        return true;
    const QChar before = text[i];
    return before == u'\n' || isSentenceMark(before) || before == u'"' || before == u'»' || before == u'”';
}

// True when two line feeds follow `from`, with only spaces, tabs and carriage returns before and
// between them.
bool followedByBlankLine(QStringView text, qsizetype from)
{
    qsizetype i = from;
    for (int lineFeeds = 0; lineFeeds < 2; ++lineFeeds) {
        while (i < text.size() && isLineGap(text[i]))
            ++i;
        if (i >= text.size() || text[i] != u'\n')
            return false;
        ++i;
    }
    return true;
}

} // namespace

QString forEngine(QStringView text)
{
    QString out = text.toString();
    QChar* units = out.data();
    for (qsizetype n = 0; n < text.size(); ++n) {
        if ((text[n] == u'\n' || text[n] == u'\r') && !isStructural(text, n))
            units[n] = u' ';
    }
    return out;
}

QList<SpeechUnit> units(QStringView text, qint64 base)
{
    QList<SpeechUnit> result;
    const qsizetype size = text.size();
    qsizetype b = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar mark = text[i];
        if (!isSentenceMark(mark))
            continue;
        if (i + 1 < size) {
            const QChar next = text[i + 1];
            if (next != u' ' && next != u'\n' && next != u'\t')
                continue;
        }
        // Closing quotes and brackets after the mark belong to the sentence; the spaces after
        // them do not.
        qsizetype d = i + 1;
        for (qsizetype j = i + 1; j < size; ++j) {
            if (isClosing(text[j]))
                d = j + 1;
            else if (text[j] != u' ')
                break;
        }
        const double weight = followedByBlankLine(text, d)
                                  ? paragraphPause
                                  : (mark == u':' || mark == u';' ? clausePause : sentencePause);
        result.append({base + b, text.sliced(b, d - b).toString(), weight});
        b = d;
    }
    if (!WhiteSpace::isBlank(text.sliced(b)))
        result.append({base + b, text.sliced(b).toString(), sentencePause});
    return result;
}

} // namespace lirafon::SpeechProsody
