#pragma once

#include "data/local/listed_document.h"
#include "domain/entities/document.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lirafon {

class AppDatabase;
class SqliteConnection;

// The documents, their chapters and their reading positions. SQLite errors pass unchanged.
class DocumentDao
{
public:
    explicit DocumentDao(AppDatabase& database) : m_database(database) {}

    // Most recently opened or imported first.
    QList<Document> allDocuments();
    // The same documents in the same order, their times made only when a document is asked for.
    QList<ListedDocument> listAllDocuments();
    // The last opened document, when one was ever opened.
    QList<Document> recentlyOpened();
    std::optional<Document> findById(const QString& id);
    std::optional<Document> findByHash(const QString& hash);

    // The document row and its chapters, in one transaction.
    void insertDocument(const Document& document, const QList<Chapter>& chapters);
    // The document's chapters replaced whole, in one transaction.
    void replaceChapters(const QString& documentId, const QList<Chapter>& chapters);
    // In position order.
    QList<Chapter> chaptersOf(const QString& documentId);

    // Stores the position with its time (the caller stamps one). Nothing is stored for a
    // document that no longer exists.
    void savePosition(const QString& documentId, const ReadingPosition& position);
    // The saved position, or (0, 0, none).
    ReadingPosition positionOf(const QString& documentId);

    void markOpened(const QString& documentId, const QDateTime& time);
    void updateTextCounts(const QString& documentId, qint64 charCount, qint64 wordCount);
    void updateDetails(const QString& documentId, const QString& title, const std::optional<QString>& author,
                       DocumentCategory category);
    void setFavorite(const QString& documentId, bool favorite);

    // The ids of the document's voice takes, whose rows go with the document.
    QStringList takeIdsOf(const QString& documentId);
    // The row; its chapters, position, annotations, sessions and takes go with it, and the
    // references of vocabulary words and device files to it are cleared.
    void deleteDocument(const QString& documentId);

private:
    std::optional<Document> findOne(const char* sql, const QString& key);

    AppDatabase& m_database;
};

} // namespace lirafon
