#include "core/utils/chapter_detector.h"

#include "core/utils/white_space.h"

#include <QRegularExpression>
#include <algorithm>

namespace lirafon::ChapterDetector {

namespace {

const QString openingTitle = u"Début"_qs;
const QString wholeTitle = u"Document complet"_qs;

// Headings are only looked for in texts at least this long, are at most this long, and are
// taken at least this far apart (line start to line start).
constexpr qsizetype minTextForHeadings = 4000;
constexpr qsizetype maxHeadingLength = 120;
constexpr qsizetype minHeadingDistance = 1200;

// A heading line: "Chapitre 3", "Livre deuxième : ...", "IV.", "12. Le départ". Written with
// explicit classes, since Qt's \s, \S and . are not the ones of the ECMAScript pattern this
// rule was written as (the spaces differ, and . must not match \r, U+2028 or U+2029).
const QRegularExpression& headingLine()
{
    static const QRegularExpression pattern = [] {
        const QString s = QString::fromUtf16(WhiteSpace::regexSpaceClass);
        const QString nonSpace = QString::fromUtf16(WhiteSpace::regexNonSpaceClass);
        const QString any = u"[^\\n\\r\\x{2028}\\x{2029}]"_qs;
        const QString source = u"^%1{0,6}("
                               "(chapitre|chapter|partie|livre|section|acte|tome)%1+"
                               "([0-9]{1,3}|[ivxlcdm]{1,7}|premier|première|deuxi[èe]me|troisi[èe]me|quatri[èe]me"
                               "|cinqui[èe]me|sixi[èe]me|septi[èe]me|huiti[èe]me|neuvi[èe]me|dixi[èe]me"
                               "|un|une|deux|trois|quatre|cinq|six|sept|huit|neuf|dix)"
                               "|[ivxlcdm]{1,7}%1*[.—-]"
                               "|[0-9]{1,3}%1*[.—-]%1+%2%3*"
                               ")%1*[.:—-]?%1*(%3{0,80})$"_qs.arg(s, nonSpace, any);
        QRegularExpression compiled(source, QRegularExpression::CaseInsensitiveOption);
        compiled.optimize();
        return compiled;
    }();
    return pattern;
}

QList<Chapter> single(const QString& text)
{
    return {Chapter{0, wholeTitle, 0, text.size(), false}};
}

QList<Chapter> fromMarks(const QString& text, QList<ChapterMark> marks)
{
    const qint64 n = text.size();
    std::stable_sort(marks.begin(), marks.end(),
                     [](const ChapterMark& a, const ChapterMark& b) { return a.offset < b.offset; });
    QList<Chapter> chapters;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const qint64 start = std::clamp<qint64>(marks[i].offset, 0, n);
        const qint64 end = i + 1 < marks.size() ? std::clamp<qint64>(marks[i + 1].offset, start, n) : n;
        // Of several marks at one offset only the last keeps a chapter.
        if (end > start)
            chapters.append({chapters.size(), marks[i].title, start, end, false});
    }
    if (chapters.isEmpty())
        return single(text);
    if (chapters.first().startOffset > 0) {
        chapters.prepend({0, openingTitle, 0, chapters.first().startOffset, false});
        for (qsizetype i = 0; i < chapters.size(); ++i)
            chapters[i].position = i;
    }
    return chapters;
}

QList<ChapterMark> headings(const QString& text)
{
    QList<ChapterMark> found;
    const QStringView view(text);
    const qsizetype n = view.size();
    qsizetype lastTaken = -1;
    for (qsizetype lineStart = 0; lineStart < n;) {
        qsizetype lineEnd = view.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = n;
        const QStringView line = WhiteSpace::trimmedView(view.sliced(lineStart, lineEnd - lineStart));
        if (!line.isEmpty() && line.size() <= maxHeadingLength &&
            (lastTaken < 0 || lineStart - lastTaken >= minHeadingDistance) && headingLine().match(line).hasMatch()) {
            found.append({line.toString(), lineStart});
            lastTaken = lineStart;
        }
        lineStart = lineEnd + 1;
    }
    return found;
}

} // namespace

QList<Chapter> detect(const QList<ChapterMark>& marks, const QString& text)
{
    if (text.isEmpty())
        return {};
    if (!marks.isEmpty())
        return fromMarks(text, marks);
    if (text.size() >= minTextForHeadings) {
        const QList<ChapterMark> found = headings(text);
        if (!found.isEmpty()) {
            QList<Chapter> chapters = fromMarks(text, found);
            if (chapters.size() >= 2)
                return chapters;
        }
    }
    return single(text);
}

} // namespace lirafon::ChapterDetector
