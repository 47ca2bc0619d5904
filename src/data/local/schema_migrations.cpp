#include "data/local/schema_migrations.h"

#include "data/local/sqlite_connection.h"

namespace lirafon::SchemaMigrations {

void createInitialSchema(SqliteConnection& connection)
{
    // The UNIQUE content_hash refuses a second document with the same hash, whatever its title or
    // file name. Only author and last_opened_at may be NULL.
    connection.execute("CREATE TABLE documents ("
                       "id TEXT PRIMARY KEY, "
                       "title TEXT NOT NULL, "
                       "author TEXT, "
                       "category TEXT NOT NULL DEFAULT 'document', "
                       "format TEXT NOT NULL, "
                       "original_name TEXT NOT NULL, "
                       "size_bytes INTEGER NOT NULL, "
                       "content_hash TEXT NOT NULL UNIQUE, "
                       "char_count INTEGER NOT NULL, "
                       "word_count INTEGER NOT NULL, "
                       "is_favorite INTEGER NOT NULL DEFAULT 0, "
                       "imported_at INTEGER NOT NULL, "
                       "last_opened_at INTEGER)");
    // A document has at most one chapter at each position. SQLite checks this row by row, so
    // moving chapter 2 to position 3 fails while another chapter still holds 3; renumbering has to
    // free the target position first.
    connection.execute("CREATE TABLE chapters ("
                       "document_id TEXT NOT NULL REFERENCES documents(id) ON DELETE CASCADE, "
                       "position INTEGER NOT NULL, "
                       "title TEXT NOT NULL, "
                       "start_offset INTEGER NOT NULL, "
                       "end_offset INTEGER NOT NULL, "
                       "is_user_edited INTEGER NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (document_id, position))");
    // The document id is itself the primary key, so a document has a single reading position, and
    // saving a new one must update or replace the row.
    connection.execute("CREATE TABLE reading_positions ("
                       "document_id TEXT PRIMARY KEY REFERENCES documents(id) ON DELETE CASCADE, "
                       "char_offset INTEGER NOT NULL, "
                       "chapter_position INTEGER NOT NULL DEFAULT 0, "
                       "updated_at INTEGER NOT NULL)");
    // SQLite sorts NULL below every number, so in this descending order documents without an
    // opening time come last.
    connection.execute("CREATE INDEX idx_documents_last_opened ON documents(last_opened_at DESC)");
}

void addAnnotations(SqliteConnection& connection)
{
    // Annotations go with their document. Quote, body and colour may each be NULL, so readers must
    // expect any of them to be absent.
    connection.execute("CREATE TABLE annotations ("
                       "id TEXT PRIMARY KEY, "
                       "document_id TEXT NOT NULL REFERENCES documents(id) ON DELETE CASCADE, "
                       "kind TEXT NOT NULL, "
                       "start_offset INTEGER NOT NULL, "
                       "end_offset INTEGER NOT NULL, "
                       "chapter_position INTEGER NOT NULL DEFAULT 0, "
                       "quote TEXT, "
                       "body TEXT, "
                       "color TEXT, "
                       "created_at INTEGER NOT NULL, "
                       "updated_at INTEGER NOT NULL)");
    // Gives the annotations of one document in text order without a sort. The document comes first
    // in the index, so a search by offset alone gains little from it.
    connection.execute("CREATE INDEX idx_annotations_document ON annotations(document_id, start_offset)");
}

void addLearning(SqliteConnection& connection)
{
    // A word outlives the document it came from: deleting the document only empties document_id.
    // The UNIQUE on normalised spans the whole table, so the same normalised word met in two
    // documents is one row, not two.
    connection.execute("CREATE TABLE vocabulary ("
                       "id TEXT PRIMARY KEY, "
                       "document_id TEXT REFERENCES documents(id) ON DELETE SET NULL, "
                       "word TEXT NOT NULL, "
                       "normalised TEXT NOT NULL UNIQUE, "
                       "context TEXT, "
                       "note TEXT, "
                       "box INTEGER NOT NULL DEFAULT 0, "
                       "due_at INTEGER NOT NULL, "
                       "reviews INTEGER NOT NULL DEFAULT 0, "
                       "successes INTEGER NOT NULL DEFAULT 0, "
                       "created_at INTEGER NOT NULL)");
    // Lets a query for the words due up to a given time read one range of the index and not the
    // whole table.
    connection.execute("CREATE INDEX idx_vocabulary_due ON vocabulary(due_at)");
    // Unlike vocabulary, sessions are deleted with their document, so totals computed from this
    // table drop when a document is removed. The seconds are a column of their own, and nothing
    // here ties them to the difference between ended_at and started_at.
    connection.execute("CREATE TABLE reading_sessions ("
                       "id TEXT PRIMARY KEY, "
                       "document_id TEXT NOT NULL REFERENCES documents(id) ON DELETE CASCADE, "
                       "started_at INTEGER NOT NULL, "
                       "ended_at INTEGER NOT NULL, "
                       "seconds INTEGER NOT NULL, "
                       "words_read INTEGER NOT NULL, "
                       "listened INTEGER NOT NULL DEFAULT 1)");
    connection.execute("CREATE INDEX idx_sessions_started ON reading_sessions(started_at)");
}

void addRecordings(SqliteConnection& connection)
{
    // A take may have no document, but one that has is deleted with it. The cascade removes the
    // row alone: SQL does not touch the file named by path, so whoever deletes a document must
    // collect the paths beforehand if the files are to go too.
    connection.execute("CREATE TABLE recordings ("
                       "id TEXT PRIMARY KEY, "
                       "document_id TEXT REFERENCES documents(id) ON DELETE CASCADE, "
                       "exercise TEXT NOT NULL, "
                       "passage_start INTEGER NOT NULL DEFAULT 0, "
                       "passage_end INTEGER NOT NULL DEFAULT 0, "
                       "quote TEXT, "
                       "path TEXT NOT NULL, "
                       "seconds INTEGER NOT NULL, "
                       "words INTEGER NOT NULL DEFAULT 0, "
                       "created_at INTEGER NOT NULL)");
    // Matches the ORDER BY of RecordingDao::all, so the newest takes are read straight from the
    // index and the LIMIT stops the reading early.
    connection.execute("CREATE INDEX idx_recordings_created ON recordings(created_at DESC)");
}

void addPracticeFocus(SqliteConnection& connection)
{
    // Takes recorded before this version read back with the focus "text" and an all-zero analysis.
    connection.execute("ALTER TABLE recordings ADD COLUMN focus TEXT NOT NULL DEFAULT 'text'");
    // SQLite accepts a new NOT NULL column only with a default that is not NULL, since the
    // existing rows need a value at once.
    connection.execute("ALTER TABLE recordings ADD COLUMN pause_count INTEGER NOT NULL DEFAULT 0");
    connection.execute("ALTER TABLE recordings ADD COLUMN longest_pause_ms INTEGER NOT NULL DEFAULT 0");
    connection.execute("ALTER TABLE recordings ADD COLUMN total_pause_ms INTEGER NOT NULL DEFAULT 0");
    connection.execute("ALTER TABLE recordings ADD COLUMN mean_level REAL NOT NULL DEFAULT 0");
    connection.execute("ALTER TABLE recordings ADD COLUMN level_spread REAL NOT NULL DEFAULT 0");
    connection.execute("ALTER TABLE recordings ADD COLUMN steadiness REAL NOT NULL DEFAULT 0");
    connection.execute("ALTER TABLE recordings ADD COLUMN sample_count INTEGER NOT NULL DEFAULT 0");
}

void addDeviceLibrary(SqliteConnection& connection)
{
    // The document_id here and in device_files is plain text with no reference to the documents
    // table, so it must not be joined to documents.id.
    connection.execute("CREATE TABLE storage_folders ("
                       "tree_uri TEXT PRIMARY KEY, "
                       "document_id TEXT NOT NULL, "
                       "name TEXT NOT NULL, "
                       "granted_at INTEGER NOT NULL, "
                       "scanned_at INTEGER, "
                       "file_count INTEGER NOT NULL DEFAULT 0, "
                       "is_available INTEGER NOT NULL DEFAULT 1)");
    // The key is the pair of tree and document id, so the same document_id may appear under two
    // folders. Deleting a folder removes its files from the list. The link to the library is
    // library_document_id, which becomes NULL when that document is deleted, while the file's row
    // stays.
    connection.execute("CREATE TABLE device_files ("
                       "tree_uri TEXT NOT NULL REFERENCES storage_folders(tree_uri) ON DELETE CASCADE, "
                       "document_id TEXT NOT NULL, "
                       "name TEXT NOT NULL, "
                       "folder_path TEXT NOT NULL DEFAULT '', "
                       "kind TEXT NOT NULL, "
                       "extension TEXT NOT NULL, "
                       "size_bytes INTEGER NOT NULL, "
                       "modified_at INTEGER NOT NULL, "
                       "seen_at INTEGER NOT NULL, "
                       "is_favorite INTEGER NOT NULL DEFAULT 0, "
                       "opened_at INTEGER, "
                       "library_document_id TEXT REFERENCES documents(id) ON DELETE SET NULL, "
                       "PRIMARY KEY (tree_uri, document_id))");
    // Serves a list of one kind of file, newest first: the equality on kind comes first, then the
    // order by time.
    connection.execute("CREATE INDEX idx_device_files_kind ON device_files(kind, modified_at DESC)");
    connection.execute("CREATE INDEX idx_device_files_folder ON device_files(tree_uri, folder_path)");
    connection.execute("CREATE INDEX idx_device_files_opened ON device_files(opened_at DESC)");
}

} // namespace lirafon::SchemaMigrations
