#pragma once

#include "core/utils/row_ids.h"
#include "data/local/document_dao.h"
#include "data/services/file_picker_service.h"
#include "data/services/import_outcome.h"
#include "data/services/scanned_page.h"
#include "data/services/text_extraction_service.h"
#include "domain/entities/document.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace lirafon {

class AppDatabase;
class Clock;
class FileStore;

// The road of the screens and of the player to the library: imports, listing, opening, reading
// positions, text and chapter edits, details, favourites and deletion. Failures are AppFailure
// values (documentMissing, emptyDocument, and those of the imports); SQLite and file errors pass
// unchanged.
class LibraryRepository
{
public:
    LibraryRepository(AppDatabase& database, const FileStore& fileStore, FilePickerService picker, const Clock& clock);

    QList<Document> allDocuments() { return m_dao.allDocuments(); }
    // allDocuments for a list of thousands: each time is made when its document is asked for.
    QList<ListedDocument> listAllDocuments() { return m_dao.listAllDocuments(); }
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

    // Each import ends with a new document (its files and rows written), with the stored
    // document of the same content (nothing written), or with an AppFailure and nothing left
    // behind: storageFull when writing the files failed, unknown when inserting the rows did.

    // Lets the user pick one file and imports it, reporting picking, extracting and saving.
    // Also the picker's and the extraction's failures.
    QCoro::Task<ImportOutcome> importDocument(ImportStageCallback onStage);
    // A device file's content with its name and recorded size. Also unsupportedFormat,
    // emptyDocument, tooLarge and the extraction's failures.
    QCoro::Task<ImportOutcome> importBytes(QByteArray bytes, QString fileName, qint64 sizeBytes);
    // Typed or pasted text, trimmed; an empty title is taken from the text. Also emptyDocument.
    QCoro::Task<ImportOutcome> importPastedText(QString text, QString title);
    // Recognised pages, one chapter and one photo per page with text. Also noTextOnPage.
    QCoro::Task<ImportOutcome> importScan(QList<ScannedPage> pages, QString title);

private:
    // Hand-edited chapters fitted to a text of the given length: those starting at or beyond
    // it dropped, the rest renumbered, the last one reaching the end.
    static QList<Chapter> clampChapters(const QList<Chapter>& chapters, qint64 length);

    // The core of the file and device imports.
    QCoro::Task<ImportOutcome> ingest(QByteArray bytes, DocumentFormat format, QString fileName,
                                      ImportStageCallback onStage, qint64 sizeBytes);
    // A new document of the category "document": its id, counts and import time.
    Document newDocument(QString title, DocumentFormat format, QString originalName, qint64 sizeBytes, QString hash,
                         const QString& text);
    // Writes the files on a worker (the job copies what it writes), then inserts the rows in one
    // transaction; on failure the document's folder is deleted.
    QCoro::Task<> store(Document document, QList<Chapter> chapters, std::function<void()> writeFiles);
    // The extracted title trimmed, else the file name's.
    static QString titleFor(const std::optional<QString>& extractedTitle, const QString& fileName);
    // The first non-blank line, shortened to 60 characters.
    static QString titleFromText(const QString& text);

    DocumentDao m_dao;
    const FileStore& m_fileStore;
    FilePickerService m_picker;
    TextExtractionService m_extraction;
    const Clock& m_clock;
    RowIdGenerator m_ids;
};

} // namespace lirafon
