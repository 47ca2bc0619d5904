/*
 * Stores and reads a document's annotations in the annotations table. Each call prepares its own
 * statement on the shared connection and opens no transaction itself. Values are converted on the
 * way: enums to their names, times to milliseconds, and back again when rows are read.
 */
#include "data/local/annotation_dao.h"

#include "data/local/stored_values.h"
#include "data/local/app_database.h"

namespace lirafon {

using namespace StoredValues;

namespace {

// Keeps a missing colour missing instead of giving it some enum name; forDocument relies on this
// to tell no colour from a colour.
std::optional<QString> colorName(const std::optional<HighlightColor>& color)
{
    return color ? std::optional<QString>(enumName(*color)) : std::nullopt;
}

} // namespace

QList<Annotation> AnnotationDao::forDocument(const QString& documentId)
{
    SqliteStatement statement = m_database.connection().prepare(
        "SELECT id, document_id, kind, start_offset, end_offset, chapter_position, quote, body, color, created_at, "
        "updated_at FROM annotations WHERE document_id = ? ORDER BY start_offset");
    statement.bind(documentId);
    // Columns are fetched by name, so a field read here must also be in the SELECT list above. The
    // quote, body and colour may be absent and are read as optional values.
    return statement.collect([](const SqliteStatement& row) {
        Annotation annotation;
        annotation.id = row.text("id");
        annotation.documentId = row.text("document_id");
        annotation.kind = fromStorage<AnnotationKind>(row.optionalText("kind"));
        annotation.startOffset = row.integer("start_offset");
        annotation.endOffset = row.integer("end_offset");
        annotation.chapterPosition = row.integer("chapter_position");
        annotation.quote = row.optionalText("quote");
        annotation.body = row.optionalText("body");
        // A missing colour stays missing; only a name that is no longer known falls back.
        if (const std::optional<QString> color = row.optionalText("color"))
            annotation.color = fromStorage<HighlightColor>(QStringView(*color));
        annotation.createdAt = fromMillis(row.integer("created_at"));
        annotation.updatedAt = fromMillis(row.integer("updated_at"));
        return annotation;
    });
}

// The eleven values are bound by position and must follow the column list exactly; swapping two of
// the same type, such as the start and end offsets, would be stored without an error.
void AnnotationDao::insert(const Annotation& annotation)
{
    m_database.connection()
        .prepare("INSERT INTO annotations (id, document_id, kind, start_offset, end_offset, chapter_position, quote, "
                 "body, color, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(annotation.id, annotation.documentId, enumName(annotation.kind), annotation.startOffset,
              annotation.endOffset, annotation.chapterPosition, annotation.quote, annotation.body,
              colorName(annotation.color), toMillis(annotation.createdAt), toMillis(annotation.updatedAt))
        .run();
}

// The id is bound last because its placeholder stands in the WHERE clause. An id that is not
// stored matches no row, and nothing is inserted in its place.
void AnnotationDao::update(const Annotation& annotation)
{
    m_database.connection()
        .prepare("UPDATE annotations SET body = ?, color = ?, updated_at = ? WHERE id = ?")
        .bind(annotation.body, colorName(annotation.color), toMillis(annotation.updatedAt), annotation.id)
        .run();
}

void AnnotationDao::remove(const QString& id)
{
    m_database.connection().prepare("DELETE FROM annotations WHERE id = ?").bind(id).run();
}

} // namespace lirafon
