#pragma once

#include "data/local/atomic_file.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lirafon {

// The application's folders and the fixed layout of the files in them. Holds only the two
// folder paths, so a copy may be handed to a background worker.
//
// Every path built from a row id checks the id first (std::invalid_argument otherwise), and
// deletions never follow a symbolic link: a link is removed as a link.
class FileStore
{
public:
    FileStore(QString supportDirectory, QString cacheDirectory);

    // The store on the user's application-data folder and on a folder of our own inside the
    // application-cache folder (Qt keeps its caches there too; they are never counted or
    // emptied), with its layout made.
    static FileStore create();

    // Creates library, scans, recordings and the cache folder, owner-only; keeps existing ones.
    void ensureLayout() const;

    const QString& supportDirectory() const { return m_supportDirectory; }
    const QString& cacheDirectory() const { return m_cacheDirectory; }
    QString library() const;
    QString scans() const;
    QString recordings() const;
    QString databasePath() const;
    QString documentDir(const QString& documentId) const;
    QString textFile(const QString& documentId) const;
    QString originalFile(const QString& documentId, const QString& originalName) const;
    // The audio of a voice take, recordings/<take id>.m4a.
    QString takeFile(const QString& takeId) const;

    // Writes the imported bytes, then the text; each write is atomic and on disk when it returns.
    void writeDocument(const QByteArray& bytes, const QString& documentId, const QString& originalName,
                       const QString& text) const;
    // Replaces the document's text atomically: a failed write leaves the former text whole.
    void writeText(const QString& documentId, const QString& text) const;
    // The stored text, or none when the document has no text file.
    std::optional<QString> readDocumentText(const QString& documentId) const;
    // Writes one photographed page and returns its file.
    QString writeScanPage(const QByteArray& bytes, const QString& documentId, int pageNumber) const;
    // Deletes the document's folder with everything in it; nothing happens when it does not exist.
    void deleteDocument(const QString& documentId) const;

    // Deletes a take's audio file; nothing happens when it does not exist.
    void deleteTake(const QString& takeId) const;

    // Total length of the regular files at any depth below the folder; links are not followed.
    static qint64 sizeOf(const QString& folder);
    // The library measured in one walk: the photographed pages (library/<id>/pages/) apart from
    // everything else.
    struct LibraryUsage
    {
        qint64 documentBytes = 0;
        qint64 pageBytes = 0;
    };
    static LibraryUsage libraryUsage(const QString& library);
    qint64 databaseSize() const;

    // Empties library, scans, recordings and the cache folder; the folders stay.
    void deleteAllFiles() const;
    void clearCache() const;

    // "original" followed by the extension of the file name: from its last dot, letter case kept;
    // none when the name has no dot or only a leading one.
    static QString originalFileName(const QString& originalName);
    // "page-" with the number padded to three digits, and ".jpg".
    static QString pageFileName(int pageNumber);

private:
    void emptyFolder(const QString& folder) const;

    QString m_supportDirectory;
    QString m_cacheDirectory;
};

} // namespace lirafon
