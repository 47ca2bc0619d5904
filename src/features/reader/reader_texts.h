#pragma once

#include "domain/entities/annotation.h"

#include <QColor>
#include <QString>

// The fixed French texts of the reader's sheets that are built from a value, and their small
// rules.
namespace lirafon::ReaderTexts {

// The paragraph sheet's subtitle: the text whole up to 120 UTF-16 units, else its first 120 and
// "…". A surrogate pair at the cut is dropped whole rather than halved.
QString paragraphSubtitle(const QString& text);

// A search snippet as styled text: the pieces escaped, the match [matchStart, matchEnd) bold in
// the colour. Markup in the document shows as written and loads nothing.
QString snippetMarkup(const QString& snippet, qint64 matchStart, qint64 matchEnd, const QColor& color);

// "Marque-pages (3)".
QString tabLabel(AnnotationKind kind, qsizetype count);
// "Aucun marque-page", "Aucun surlignage", "Aucune note".
QString emptyTitle(AnnotationKind kind);
QString emptyMessage(AnnotationKind kind);

// The search sheet's summary line. `searchable`: the trimmed query has at least two characters.
QString searchSummary(bool searchable, bool selecting, qsizetype chosen, qsizetype hits);
// "Retirer", or "Retirer (3)" once something is chosen.
QString removeButtonLabel(qsizetype chosen);
// "Retirer 1 passage ?", "Retirer 3 passages ?".
QString removalQuestion(qsizetype ranges);
QString removalMessage(const QString& query);
// "1 passage retiré.", "3 passages retirés.".
QString removedMessage(qsizetype ranges);

// "100 %": the scale as a whole percentage.
QString textScaleLabel(double scale);
// "1.6": one decimal with a decimal point.
QString lineHeightLabel(double lineHeight);

// "12 chapitres", or the sentence for a document that is not divided.
QString chapterSubtitle(qsizetype chapters);
// "1 234 caractères".
QString chapterLengthLabel(qint64 characters);
// The share of the chapter [start, end) read at the position, 0 to 1; 0 for an empty chapter.
double progressIn(qint64 start, qint64 end, qint64 position);

} // namespace lirafon::ReaderTexts
