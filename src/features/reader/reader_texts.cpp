/*
 * Builds the reader's short French texts, and the reading progress, from plain values. The
 * functions share no state and can be called in any order. Names of annotation kinds come from
 * label() and pluralLabel(), and the local plural() supplies the ending where a count decides it.
 */
#include "features/reader/reader_texts.h"

#include "core/utils/formatters.h"

#include <algorithm>
#include <cmath>

namespace lirafon::ReaderTexts {

namespace {

constexpr qsizetype longestSubtitle = 120;

QString plural(qsizetype n)
{
    // French uses the plural from two on, so 0 and 1 both go without the s.
    return n >= 2 ? u"s"_qs : QString();
}

} // namespace

QString paragraphSubtitle(const QString& text)
{
    if (text.size() <= longestSubtitle)
        return text;
    qsizetype cut = longestSubtitle;
    // The text has more than 120 units here, so text[120] exists. A pair lying at 119 and 120
    // moves the cut to 119, and the result is 119 units and the ellipsis.
    if (text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate())
        --cut;
    return text.first(cut) + u'…';
}

QString snippetMarkup(const QString& snippet, qint64 matchStart, qint64 matchEnd, const QColor& color)
{
    const qint64 length = snippet.size();
    const qint64 start = std::clamp<qint64>(matchStart, 0, length);
    // The lower bound is start, not 0, so sliced never gets a negative length. In a snippet of 7
    // units, a match of 3 to 20 becomes 3 to 7, and one of 5 to 2 becomes an empty match at 5.
    const qint64 end = std::clamp<qint64>(matchEnd, start, length);
    // The pieces are cut first and escaped afterwards: escaping lengthens the text and would shift
    // the match offsets.
    return snippet.first(start).toHtmlEscaped() + u"<b><font color=\""_qs + color.name(QColor::HexRgb) + u"\">"_qs +
           snippet.sliced(start, end - start).toHtmlEscaped() + u"</font></b>"_qs + snippet.sliced(end).toHtmlEscaped();
}

QString tabLabel(AnnotationKind kind, qsizetype count)
{
    return pluralLabel(kind) + u" ("_qs + QString::number(count) + u')';
}

// "Aucun " + the singular label would give "Aucun note": a note takes the feminine.
QString emptyTitle(AnnotationKind kind)
{
    const QString noun = label(kind).toLower();
    return (kind == AnnotationKind::note ? u"Aucune "_qs : u"Aucun "_qs) + noun;
}

QString emptyMessage(AnnotationKind kind)
{
    switch (kind) {
    case AnnotationKind::bookmark:
        return u"Appuyez longuement sur un paragraphe pour y poser un marque-page."_qs;
    case AnnotationKind::highlight:
        return u"Appuyez longuement sur un paragraphe pour le surligner."_qs;
    case AnnotationKind::note:
        // The note's text stands after the switch, so the function returns a string on every path.
        break;
    }
    return u"Appuyez longuement sur un paragraphe pour y attacher une note."_qs;
}

QString searchSummary(bool searchable, bool selecting, qsizetype chosen, qsizetype hits)
{
    // A query too short to search outranks the selection mode, which in turn outranks the plain
    // hit count.
    if (!searchable)
        return u"Recherche insensible aux accents et aux majuscules."_qs;
    if (selecting) {
        if (chosen == 0)
            return u"Aucune occurrence cochée."_qs;
        // The ending follows the number chosen, not the number of hits: "1 sur 12 cochée.", "3 sur
        // 12 cochées.".
        return QString::number(chosen) + u" sur "_qs + QString::number(hits) + u" cochée"_qs + plural(chosen) + u'.';
    }
    if (hits == 0)
        return u"Aucune occurrence."_qs;
    if (hits == 1)
        return u"1 occurrence."_qs;
    return QString::number(hits) + u" occurrences."_qs;
}

QString removeButtonLabel(qsizetype chosen)
{
    return chosen == 0 ? u"Retirer"_qs : u"Retirer ("_qs + QString::number(chosen) + u')';
}

QString removalQuestion(qsizetype ranges)
{
    return u"Retirer "_qs + QString::number(ranges) + u" passage"_qs + plural(ranges) + u" ?"_qs;
}

QString removalMessage(const QString& query)
{
    return u"Ces occurrences de « "_qs + query +
           u" » seront effacées du texte du document. Vos notes et marque-pages peuvent s’en trouver décalés."_qs;
}

QString removedMessage(qsizetype ranges)
{
    // The noun and the participle agree with the same count, so they share one ending.
    const QString s = plural(ranges);
    return QString::number(ranges) + u" passage"_qs + s + u" retiré"_qs + s + u'.';
}

QString textScaleLabel(double scale)
{
    // Rounding comes before the cast, which would only cut off the fraction: 1.15 * 100 falls just
    // below 115 in floating point and would show as 114.
    return QString::number(qint64(std::round(scale * 100))) + u" %"_qs;
}

QString lineHeightLabel(double lineHeight)
{
    return QString::number(lineHeight, 'f', 1);
}

QString chapterSubtitle(qsizetype chapters)
{
    // Both 0 and 1 get the sentence below, as a single chapter divides nothing.
    if (chapters >= 2)
        return QString::number(chapters) + u" chapitres"_qs;
    return u"Ce document n’est pas découpé en chapitres."_qs;
}

QString chapterLengthLabel(qint64 characters)
{
    return Formatters::count(characters) + u" caractères"_qs;
}

double progressIn(qint64 start, qint64 end, qint64 position)
{
    // An empty or reversed range would divide by zero or by a negative length.
    if (end <= start)
        return 0.0;
    // For the range 100 to 300, position 150 gives 50 / 200 = 0.25; positions before 100 give 0
    // and those past 300 give 1.
    return std::clamp(double(position - start) / double(end - start), 0.0, 1.0);
}

} // namespace lirafon::ReaderTexts
