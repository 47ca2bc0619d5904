/*
 * Gives QML access to the reader's texts. The methods turn the names and numbers QML passes into
 * enum values and integers, then leave the wording to ReaderTexts or label(). They depend on their
 * arguments alone, except that copyPlainText writes to the system clipboard.
 */
#include "features/reader/reader_views.h"

#include "data/models/reading_settings.h"
#include "domain/entities/annotation.h"
#include "features/reader/reader_texts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lirafon {

namespace {

AnnotationKind kindNamed(const QString& name)
{
    // A name that matches no kind counts as a bookmark, so the caller gets the bookmark's texts
    // instead of an error.
    return enumFromName(QStringView(name), AnnotationKind::bookmark);
}

} // namespace

QString ReaderViews::paragraphSubtitle(const QString& text) const
{
    return ReaderTexts::paragraphSubtitle(text);
}

QString ReaderViews::snippetMarkup(const QString& snippet, int matchStart, int matchEnd, const QColor& color) const
{
    // The match may reach outside the snippet, as the called function clamps both ends.
    return ReaderTexts::snippetMarkup(snippet, matchStart, matchEnd, color);
}

QString ReaderViews::tabLabel(const QString& kind, int count) const
{
    return ReaderTexts::tabLabel(kindNamed(kind), count);
}

QString ReaderViews::emptyTitle(const QString& kind) const
{
    return ReaderTexts::emptyTitle(kindNamed(kind));
}

QString ReaderViews::emptyMessage(const QString& kind) const
{
    return ReaderTexts::emptyMessage(kindNamed(kind));
}

QString ReaderViews::colorLabel(const QString& color) const
{
    // An unknown name gets the label of yellow; the next two methods fall back to system and
    // medium in the same way.
    return label(enumFromName(QStringView(color), HighlightColor::yellow));
}

QString ReaderViews::typefaceLabel(const QString& typeface) const
{
    return label(enumFromName(QStringView(typeface), ReadingTypeface::system));
}

QString ReaderViews::widthLabel(const QString& width) const
{
    return label(enumFromName(QStringView(width), ReadingWidth::medium));
}

QString ReaderViews::textScaleLabel(double scale) const
{
    return ReaderTexts::textScaleLabel(scale);
}

QString ReaderViews::lineHeightLabel(double lineHeight) const
{
    return ReaderTexts::lineHeightLabel(lineHeight);
}

QString ReaderViews::chapterSubtitle(int chapters) const
{
    return ReaderTexts::chapterSubtitle(chapters);
}

QString ReaderViews::chapterLengthLabel(double characters) const
{
    // QML numbers are doubles, which hold whole numbers exactly up to 2^53, well past the range of
    // int. The cast drops any fraction.
    return ReaderTexts::chapterLengthLabel(qint64(characters));
}

double ReaderViews::progressIn(double start, double end, double position) const
{
    // Each value loses its fraction before the share is worked out, so a position of 10.9 counts
    // as 10.
    return ReaderTexts::progressIn(qint64(start), qint64(end), qint64(position));
}

void ReaderViews::copyPlainText(const QString& text) const
{
    // Without a clipboard the call does nothing. setText stores plain text, so markup characters
    // are pasted as written.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace lirafon
