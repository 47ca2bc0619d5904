/*
 * Stores the library's documents with their chapters and reading positions. Document queries share
 * one column list and one row reader, which differ only in how the two times are returned. Writes
 * that touch both a document and its chapters, or replace a whole chapter list, run in a
 * transaction of their own and so must not be called inside another; the other writes are single
 * statements. Text itself is not kept here, only its counts and the offsets into it.
 */
#include "data/local/document_dao.h"

#include "data/local/app_database.h"
#include "data/local/stored_values.h"

#include <string>

namespace lirafon {

namespace {

using namespace StoredValues;

// Ends with a space so that a WHERE or ORDER BY clause can follow directly. Both row readers
// depend on these columns, so a field added to them must be added here too.
const std::string documentColumns =
    "SELECT id, title, author, category, format, original_name, size_bytes, content_hash, char_count, word_count, "
    "is_favorite, imported_at, last_opened_at FROM documents ";

// Every column but the two times, which the callers read after it in column order.
Document untimedDocumentFrom(const SqliteStatement& row)
{
    Document document;
    document.id = row.text("id");
    document.title = row.text("title");
    document.author = row.optionalText("author");
    document.category = fromStorage<DocumentCategory>(row.optionalText("category"));
    document.format = fromStorage<DocumentFormat>(row.optionalText("format"));
    document.originalName = row.text("original_name");
    document.sizeBytes = row.integer("size_bytes");
    document.contentHash = row.text("content_hash");
    document.charCount = row.integer("char_count");
    document.wordCount = row.integer("word_count");
    document.isFavorite = fromFlag(row.integer("is_favorite"));
    return document;
}

Document documentFrom(const SqliteStatement& row)
{
    Document document = untimedDocumentFrom(row);
    document.importedAt = fromMillis(row.integer("imported_at"));
    document.lastOpenedAt = fromMillis(row.optionalInteger("last_opened_at"));
    return document;
}

// Hands the two times over as stored, in milliseconds, where documentFrom turns them into
// QDateTime. A document never opened has no second time.
ListedDocument listedDocumentFrom(const SqliteStatement& row)
{
    Document document = untimedDocumentFrom(row);
    return ListedDocument(std::move(document), row.integer("imported_at"), row.optionalInteger("last_opened_at"));
}

// A document never opened ranks by its import time: one imported at 300 comes before one imported
// at 100 and opened at 200.
const char* const listOrder = "ORDER BY COALESCE(last_opened_at, imported_at) DESC";

// One prepared statement for the whole list, finalised when it goes out of scope (also when a
// row fails and the transaction around it rolls back).
void writeChapters(SqliteConnection& connection, const QString& documentId, const QList<Chapter>& chapters)
{
    SqliteStatement insert = connection.prepare(
        "INSERT INTO chapters (document_id, position, title, start_offset, end_offset, is_user_edited) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    // The position comes from the chapter itself, not from its place in the list, so the caller
    // must number the chapters.
    for (const Chapter& chapter : chapters) {
        insert.bind(documentId, chapter.position, chapter.title, chapter.startOffset, chapter.endOffset,
                    toFlag(chapter.isUserEdited));
        insert.run();
        // The statement has to be reset before the next chapter's values can be bound to it.
        insert.reset();
    }
}

} // namespace

QList<Document> DocumentDao::allDocuments()
{
    SqliteStatement statement = m_database.connection().prepare(documentColumns + listOrder);
    return statement.collect(documentFrom);
}

QList<ListedDocument> DocumentDao::listAllDocuments()
{
    SqliteStatement statement = m_database.connection().prepare(documentColumns + listOrder);
    return statement.collect(listedDocumentFrom);
}

// The limit of 1 makes this a list of at most one document, the last one opened; it is empty when
// none has been opened.
QList<Document> DocumentDao::recentlyOpened()
{
    SqliteStatement statement = m_database.connection().prepare(
        documentColumns + "WHERE last_opened_at IS NOT NULL ORDER BY last_opened_at DESC LIMIT ?");
    statement.bind(1);
    return statement.collect(documentFrom);
}

// The condition becomes part of the SQL and must be a fixed text with exactly one placeholder, for
// the key. No matching row gives an empty optional.
std::optional<Document> DocumentDao::findOne(const char* condition, const QString& key)
{
    SqliteStatement statement = m_database.connection().prepare(documentColumns + condition);
    statement.bind(key);
    return statement.first(documentFrom);
}

std::optional<Document> DocumentDao::findById(const QString& id)
{
    return findOne("WHERE id = ?", id);
}

std::optional<Document> DocumentDao::findByHash(const QString& hash)
{
    return findOne("WHERE content_hash = ?", hash);
}

// The document's row goes in first because the chapters refer to it. If a chapter fails, the
// transaction takes the document back too, so none is left with half its chapters.
void DocumentDao::insertDocument(const Document& document, const QList<Chapter>& chapters)
{
    m_database.transaction([&](SqliteConnection& connection) {
        connection
            .prepare("INSERT INTO documents (id, title, author, category, format, original_name, size_bytes, "
                     "content_hash, char_count, word_count, is_favorite, imported_at, last_opened_at) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(document.id, document.title, document.author, enumName(document.category), enumName(document.format),
                  document.originalName, document.sizeBytes, document.contentHash, document.charCount,
                  document.wordCount, toFlag(document.isFavorite), toMillis(document.importedAt),
                  toMillis(document.lastOpenedAt))
            .run();
        writeChapters(connection, document.id, chapters);
    });
}

// The old chapters go before the new ones are written, so both lists never mix. A failure while
// writing brings the old list back, and an empty list leaves the document without chapters.
void DocumentDao::replaceChapters(const QString& documentId, const QList<Chapter>& chapters)
{
    m_database.transaction([&](SqliteConnection& connection) {
        connection.prepare("DELETE FROM chapters WHERE document_id = ?").bind(documentId).run();
        writeChapters(connection, documentId, chapters);
    });
}

QList<Chapter> DocumentDao::chaptersOf(const QString& documentId)
{
    SqliteStatement statement = m_database.connection().prepare(
        "SELECT position, title, start_offset, end_offset, is_user_edited FROM chapters WHERE document_id = ? "
        "ORDER BY position");
    statement.bind(documentId);
    return statement.collect([](const SqliteStatement& row) {
        return Chapter{row.integer("position"), row.text("title"), row.integer("start_offset"),
                       row.integer("end_offset"), fromFlag(row.integer("is_user_edited"))};
    });
}

// Keeps one row per document: the first call inserts it and later ones overwrite it. The id is
// bound last, as the placeholder of the WHERE clause. That clause must stay for another reason as
// well: without it SQLite could read ON CONFLICT after a SELECT as a join condition.
void DocumentDao::savePosition(const QString& documentId, const ReadingPosition& position)
{
    // Selected from the document's own row, so that a document deleted meanwhile gets nothing
    // (rather than a foreign-key failure thrown at the player).
    m_database.connection()
        .prepare("INSERT INTO reading_positions (document_id, char_offset, chapter_position, updated_at) "
                 "SELECT id, ?, ?, ? FROM documents WHERE id = ? "
                 "ON CONFLICT(document_id) DO UPDATE SET char_offset = excluded.char_offset, "
                 "chapter_position = excluded.chapter_position, updated_at = excluded.updated_at")
        .bind(position.charOffset, position.chapterPosition, toMillis(position.updatedAt), documentId)
        .run();
}

// A document without a stored position, and equally an unknown id, gives a default
// ReadingPosition, so callers cannot tell the two apart.
ReadingPosition DocumentDao::positionOf(const QString& documentId)
{
    SqliteStatement statement = m_database.connection().prepare(
        "SELECT char_offset, chapter_position, updated_at FROM reading_positions WHERE document_id = ?");
    statement.bind(documentId);
    return statement
        .first([](const SqliteStatement& row) {
            return ReadingPosition{row.integer("char_offset"), row.integer("chapter_position"),
                                   fromMillis(row.optionalInteger("updated_at"))};
        })
        .value_or(ReadingPosition());
}

// This time feeds both recentlyOpened and the order of the full lists, so a document moves up as
// soon as it is marked.
void DocumentDao::markOpened(const QString& documentId, const QDateTime& time)
{
    m_database.connection()
        .prepare("UPDATE documents SET last_opened_at = ? WHERE id = ?")
        .bind(toMillis(time), documentId)
        .run();
}

// Changes the two counts only; stored chapters and the reading position keep their offsets, even
// if the text they point into has changed.
void DocumentDao::updateTextCounts(const QString& documentId, qint64 charCount, qint64 wordCount)
{
    m_database.connection()
        .prepare("UPDATE documents SET char_count = ?, word_count = ? WHERE id = ?")
        .bind(charCount, wordCount, documentId)
        .run();
}

// All three fields are written each time, so the caller passes the current value of those that
// stay. An absent author replaces the stored one.
void DocumentDao::updateDetails(const QString& documentId, const QString& title, const std::optional<QString>& author,
                                DocumentCategory category)
{
    m_database.connection()
        .prepare("UPDATE documents SET title = ?, author = ?, category = ? WHERE id = ?")
        .bind(title, author, enumName(category), documentId)
        .run();
}

void DocumentDao::setFavorite(const QString& documentId, bool favorite)
{
    m_database.connection()
        .prepare("UPDATE documents SET is_favorite = ? WHERE id = ?")
        .bind(toFlag(favorite), documentId)
        .run();
}

// Only reads the ids of the document's recordings; no row is removed or changed.
QStringList DocumentDao::takeIdsOf(const QString& documentId)
{
    SqliteStatement statement = m_database.connection().prepare("SELECT id FROM recordings WHERE document_id = ?");
    statement.bind(documentId);
    return statement.collect([](const SqliteStatement& row) { return row.text("id"); });
}

// Names the document's row alone and leaves the rows that depend on it to the schema. A
// savePosition that arrives afterwards finds no document and writes nothing.
void DocumentDao::deleteDocument(const QString& documentId)
{
    m_database.connection().prepare("DELETE FROM documents WHERE id = ?").bind(documentId).run();
}

} // namespace lirafon
