#pragma once

#include "data/local/document_dao.h"
#include "domain/entities/document.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace lirafon {

class AppDatabase;
class Clock;
class FileStore;

// The road of the screens and of the player to the library: listing, opening, reading
// positions, text and chapter edits, details, favourites and deletion. Failures are AppFailure
// values (documentMissing, emptyDocument); SQLite and file errors pass unchanged.
class LibraryRepository
{
public:
    LibraryRepository(AppDatabase& database, const FileStore& fileStore, const Clock& clock);

    QList<Document> allDocuments() { return m_dao.allDocuments(); }
    QList<Document> recentlyOpened() { return m_dao.recentlyOpened(); }
    std::optional<Document> documentById(const QString& id) { return m_dao.findById(id); }

    // The document with its text, chapters and saved position, stamped as opened now.
    QCoro::Task<DocumentContent> open(QString id);

    ReadingPosition positionOf(const QString& id) { return m_dao.positionOf(id); }
    // Stamps the current time when the position carries none. A document that no longer
    // exists gets nothing, and nothing is reported.
    void savePosition(const QString& id, ReadingPosition position);

    // Replaces the text, its counts and its chapters (hand-edited chapters are fitted to the new
    // length, detected ones detected again); the identity, title and position stay.
    QCoro::Task<DocumentContent> saveText(QString id, QString text);
    // Stores the list as hand-edited chapters, numbered in list order.
    void saveChapters(const QString& id, const QList<Chapter>& chapters);
    // Detects the chapters of the stored text again, dropping the hand edits.
    QCoro::Task<QList<Chapter>> redetectChapters(QString id);

    void updateDetails(const QString& id, const QString& title, const std::optional<QString>& author,
                       DocumentCategory category)
    {
        m_dao.updateDetails(id, title, author, category);
    }
    void setFavorite(const QString& id, bool favorite) { m_dao.setFavorite(id, favorite); }

    // The row with everything that depends on it, then the document's folder and its takes' audio.
    QCoro::Task<> deleteDocument(QString id);

private:
    // Hand-edited chapters fitted to a text of the given length: those starting at or beyond
    // it dropped, the rest renumbered, the last one reaching the end.
    static QList<Chapter> clampChapters(const QList<Chapter>& chapters, qint64 length);

    DocumentDao m_dao;
    const FileStore& m_fileStore;
    const Clock& m_clock;
};

} // namespace lirafon
