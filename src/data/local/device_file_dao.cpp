/*
 * Keeps the index of device folders and the files found in them, in storage_folders and
 * device_files. A scan goes through replaceFolderFiles, which merges its files into the index,
 * drops the stale ones and updates the folder in one transaction. Search and the counts read that
 * index, while the small setters change single rows. What the user did with a file (favourite,
 * last opening, library document) lives in the same row as what the scan found, so the scan's
 * upsert has to leave those columns alone.
 */
#include "data/local/device_file_dao.h"

#include "data/local/stored_values.h"
#include "core/utils/white_space.h"
#include "data/local/app_database.h"

#include <QStringList>

namespace lirafon {

using namespace StoredValues;

namespace {

// Shared start of the folder queries. Callers append their clause with a leading space, and every
// column folderOf reads must be listed.
constexpr const char* folderColumns =
    "SELECT tree_uri, document_id, name, granted_at, scanned_at, file_count, is_available FROM storage_folders";

StorageFolder folderOf(const SqliteStatement& row)
{
    StorageFolder folder;
    folder.treeUri = row.text("tree_uri");
    folder.documentId = row.text("document_id");
    folder.name = row.text("name");
    folder.grantedAt = fromMillis(row.integer("granted_at"));
    // Read as optional because a folder that was never scanned may have no scan time.
    folder.scannedAt = fromMillis(row.optionalInteger("scanned_at"));
    folder.fileCount = row.integer("file_count");
    folder.isAvailable = fromFlag(row.integer("is_available"));
    return folder;
}

DeviceFile fileOf(const SqliteStatement& row)
{
    DeviceFile file;
    file.treeUri = row.text("tree_uri");
    file.documentId = row.text("document_id");
    file.name = row.text("name");
    file.folderPath = row.text("folder_path");
    file.kind = fromStorage<FileKind>(row.optionalText("kind"));
    file.extension = row.text("extension");
    file.sizeBytes = row.integer("size_bytes");
    file.modifiedAt = fromMillis(row.integer("modified_at"));
    file.isFavorite = fromFlag(row.integer("is_favorite"));
    file.libraryDocumentId = row.optionalText("library_document_id");
    return file;
}

// LIKE patterns are matched with '\' as the escape character.
QString escapeLike(QString text)
{
    // The backslash is escaped first; done last, it would double the backslashes just added for %
    // and _. The text 50%_a becomes 50\%\_a and so matches only itself.
    return text.replace(u'\\', u"\\\\"_qs).replace(u'%', u"\\%"_qs).replace(u'_', u"\\_"_qs);
}

QString orderOf(const FileQuery& query)
{
    switch (query.sort) {
    case FileSort::size:
        return u"size_bytes DESC"_qs;
    case FileSort::name:
        return u"name COLLATE NOCASE ASC"_qs;
    case FileSort::recent:
        break;
    }
    // Only the default sort looks at recentOnly: a list of recent files sorted by size or name
    // keeps that order.
    return query.recentOnly ? u"opened_at DESC"_qs : u"modified_at DESC"_qs;
}

} // namespace

SqliteConnection& DeviceFileDao::db()
{
    return m_database.connection();
}

QList<StorageFolder> DeviceFileDao::folders()
{
    SqliteStatement statement = db().prepare(std::string(folderColumns) + " ORDER BY granted_at");
    QList<StorageFolder> folders;
    while (statement.step())
        folders.append(folderOf(statement));
    return folders;
}

std::optional<StorageFolder> DeviceFileDao::findFolder(const QString& treeUri)
{
    SqliteStatement statement = db().prepare(std::string(folderColumns) + " WHERE tree_uri = ?");
    statement.bind(treeUri);
    if (!statement.step())
        return std::nullopt;
    return folderOf(statement);
}

// The grant time, scan time and file count are bound for the first insert only. On a conflict the
// update leaves them out, so adding a folder again does not overwrite them with the caller's
// values.
void DeviceFileDao::upsertFolder(const StorageFolder& folder)
{
    db().prepare("INSERT INTO storage_folders (tree_uri, document_id, name, granted_at, scanned_at, file_count, "
                 "is_available) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(tree_uri) DO UPDATE SET "
                 "document_id = excluded.document_id, name = excluded.name, is_available = excluded.is_available")
        .bind(folder.treeUri, folder.documentId, folder.name, toMillis(folder.grantedAt), toMillis(folder.scannedAt),
              folder.fileCount, toFlag(folder.isAvailable))
        .run();
}

void DeviceFileDao::setFolderAvailable(const QString& treeUri, bool available)
{
    db().prepare("UPDATE storage_folders SET is_available = ? WHERE tree_uri = ?")
        .bind(toFlag(available), treeUri)
        .run();
}

// Names only the folder's row; removing its files is left to the schema.
void DeviceFileDao::deleteFolder(const QString& treeUri)
{
    db().prepare("DELETE FROM storage_folders WHERE tree_uri = ?").bind(treeUri).run();
}

void DeviceFileDao::replaceFolderFiles(const QString& treeUri, const QList<DeviceFile>& files, const QDateTime& time)
{
    // One value stamps every row of the scan and is compared in the DELETE below, so both must use
    // this same number. With a scan at 5000, a row still at 4000 was not seen and goes.
    const qint64 seenAt = toMillis(time);
    // Opens its own transaction, so it must not be called inside another one. An empty list is
    // valid: it removes all the folder's files and sets the count to 0.
    m_database.transaction([&](SqliteConnection& connection) {
        {
            // The conflict clause leaves out is_favorite, opened_at and library_document_id, which
            // is how a known file keeps them. A document id that comes twice in the list updates
            // one row, the later entry winning.
            SqliteStatement insert = connection.prepare(
                "INSERT INTO device_files (tree_uri, document_id, name, folder_path, kind, extension, size_bytes, "
                "modified_at, seen_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(tree_uri, document_id) DO "
                "UPDATE SET name = excluded.name, folder_path = excluded.folder_path, kind = excluded.kind, "
                "extension = excluded.extension, size_bytes = excluded.size_bytes, "
                "modified_at = excluded.modified_at, seen_at = excluded.seen_at");
            for (const DeviceFile& file : files) {
                insert.bind(treeUri, file.documentId, file.name, file.folderPath, enumName(file.kind), file.extension,
                            file.sizeBytes, toMillis(file.modifiedAt), seenAt);
                insert.run();
                // SQLite refuses new values on a statement that has run until it is reset.
                insert.reset();
            }
        }
        // Every file of this scan now carries its time; any other time (an earlier scan, or a
        // later one when the clock was set back since) marks a file that is gone.
        connection.prepare("DELETE FROM device_files WHERE tree_uri = ? AND seen_at <> ?").bind(treeUri, seenAt).run();
        // Runs after the DELETE so that the count covers only the remaining files. It counts rows,
        // not list entries, so duplicates in the list do not inflate it.
        connection
            .prepare("UPDATE storage_folders SET scanned_at = ?, file_count = (SELECT COUNT(*) FROM device_files "
                     "WHERE tree_uri = ?), is_available = 1 WHERE tree_uri = ?")
            .bind(seenAt, treeUri, treeUri)
            .run();
    });
}

// Builds the WHERE clause from the filters that are set, joined with AND; without any, 1 = 1 keeps
// the statement valid. The values are bound, and only fixed texts enter the SQL.
QList<DeviceFile> DeviceFileDao::search(const FileQuery& query)
{
    // Numbered placeholders let every value be bound whether or not its condition is used.
    QStringList conditions;
    if (query.kind)
        conditions.append(u"kind = ?1"_qs);
    if (query.treeUri)
        conditions.append(u"tree_uri = ?2"_qs);
    if (query.folderPath)
        conditions.append(u"folder_path = ?3"_qs);
    if (query.favoritesOnly)
        conditions.append(u"is_favorite = 1"_qs);
    if (query.recentOnly)
        conditions.append(u"opened_at IS NOT NULL"_qs);
    // A search of white space alone is the same as no search.
    const QString text = WhiteSpace::trimmed(query.search);
    std::optional<QString> pattern;
    if (!text.isEmpty()) {
        conditions.append(u"name LIKE ?4 ESCAPE '\\'"_qs);
        // The wildcards are added after escaping, so they alone act as such: the name may contain
        // the text anywhere. SQLite's LIKE ignores case for ASCII letters only.
        pattern = u'%' + escapeLike(text) + u'%';
    }
    // LIMIT ?5 is in every query, and SQLite counts parameters by the highest number. All five can
    // therefore be bound even when ?1 to ?4 do not occur.
    const QString sql = u"SELECT tree_uri, document_id, name, folder_path, kind, extension, size_bytes, modified_at, "
                        "is_favorite, opened_at, library_document_id FROM device_files WHERE "_qs +
                        (conditions.isEmpty() ? u"1 = 1"_qs : conditions.join(u" AND "_qs)) + u" ORDER BY "_qs +
                        orderOf(query) + u" LIMIT ?5"_qs;

    SqliteStatement statement = db().prepare(sql.toStdString());
    std::optional<QString> kind;
    if (query.kind)
        kind = enumName(*query.kind);
    statement.bind(kind, query.treeUri, query.folderPath, pattern, searchLimit);
    QList<DeviceFile> files;
    while (statement.step())
        files.append(fileOf(statement));
    return files;
}

// Groups by the exact path, without adding nested folders to their parents: two files in a and one
// in a/b give 2 for a and 1 for a/b.
QList<QPair<QString, qint64>> DeviceFileDao::folderCounts(const QString& treeUri)
{
    SqliteStatement statement = db().prepare("SELECT folder_path, COUNT(*) AS total FROM device_files WHERE "
                                             "tree_uri = ? GROUP BY folder_path ORDER BY folder_path");
    statement.bind(treeUri);
    QList<QPair<QString, qint64>> counts;
    while (statement.step())
        counts.append({statement.text("folder_path"), statement.integer("total")});
    return counts;
}

QMap<FileKind, qint64> DeviceFileDao::countsByKind()
{
    SqliteStatement statement = db().prepare("SELECT kind, COUNT(*) AS total FROM device_files GROUP BY kind");
    QMap<FileKind, qint64> counts;
    // Adds rather than assigns, because several stored names can end up as one kind when an
    // unknown name falls back.
    while (statement.step())
        counts[fromStorage<FileKind>(statement.optionalText("kind"))] += statement.integer("total");
    return counts;
}

qint64 DeviceFileDao::countAll()
{
    return countWhere("1 = 1");
}

qint64 DeviceFileDao::countFavorites()
{
    return countWhere("is_favorite = 1");
}

// The same condition as recentOnly in search, but without its limit, so the count can exceed the
// length of that list.
qint64 DeviceFileDao::countRecents()
{
    return countWhere("opened_at IS NOT NULL");
}

qint64 DeviceFileDao::countWhere(const char* condition)
{
    SqliteStatement statement =
        db().prepare(std::string("SELECT COUNT(*) AS total FROM device_files WHERE ") + condition);
    // COUNT without GROUP BY yields exactly one row, even for an empty table, so there is no
    // missing row to handle.
    statement.step();
    return statement.integer("total");
}

void DeviceFileDao::setFavorite(const QString& treeUri, const QString& documentId, bool favorite)
{
    db().prepare("UPDATE device_files SET is_favorite = ? WHERE tree_uri = ? AND document_id = ?")
        .bind(toFlag(favorite), treeUri, documentId)
        .run();
}

// Setting opened_at is what brings the file into the recent list and its count; the link to the
// library document is replaced at the same time.
void DeviceFileDao::markOpened(const QString& treeUri, const QString& documentId, const QString& libraryDocumentId,
                               const QDateTime& at)
{
    db().prepare("UPDATE device_files SET opened_at = ?, library_document_id = ? WHERE tree_uri = ? AND "
                 "document_id = ?")
        .bind(toMillis(at), libraryDocumentId, treeUri, documentId)
        .run();
}

// Removes the index row alone, and the favourite flag and last opening with it. A later scan that
// still finds the file adds it as a new row.
void DeviceFileDao::deleteFile(const QString& treeUri, const QString& documentId)
{
    db().prepare("DELETE FROM device_files WHERE tree_uri = ? AND document_id = ?").bind(treeUri, documentId).run();
}

} // namespace lirafon
