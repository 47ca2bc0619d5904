#pragma once

#include "core/utils/row_ids.h"
#include "data/local/annotation_dao.h"
#include "domain/entities/annotation.h"

#include <QList>
#include <QString>
#include <optional>

namespace lirafon {

class AppDatabase;
class Clock;

// What the reader gives for a new annotation.
struct NewAnnotation
{
    QString documentId;
    AnnotationKind kind = AnnotationKind::bookmark;
    qint64 start = 0;
    qint64 end = 0;
    qint64 chapterPosition = 0;
    std::optional<QString> quote;
    std::optional<QString> body;
    std::optional<HighlightColor> color;
};

// Creates, lists, changes and deletes a document's bookmarks, highlights and notes.
// SQLite errors pass unchanged.
class AnnotationRepository
{
public:
    AnnotationRepository(AppDatabase& database, const Clock& clock);

    QList<Annotation> forDocument(const QString& documentId) { return m_dao.forDocument(documentId); }
    // Stores the annotation with a new id and its quote shortened, created and updated now.
    Annotation add(const NewAnnotation& annotation);
    // Stores the body, colour and update time of the changed copy.
    void update(const Annotation& annotation) { m_dao.update(annotation); }
    void remove(const QString& id) { m_dao.remove(id); }

    // The quote trimmed; none when nothing is left; past 280 units cut, trimmed again and
    // ended with "…".
    static std::optional<QString> shorten(const std::optional<QString>& quote);

    static constexpr qsizetype longestQuote = 280;

private:
    AnnotationDao m_dao;
    const Clock& m_clock;
    RowIdGenerator m_ids;
};

} // namespace lirafon
