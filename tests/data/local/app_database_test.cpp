/*
 * Drives AppDatabase against real SQLite files and checks both what its calls report and what
 * stays on disk. The migration tests build a file at an older version through a plain
 * SqliteConnection, fill it with seedRows, let that connection go out of scope, and then have
 * AppDatabase::open bring the file to version 6. The refusal tests compare file bytes from before
 * and after an open that throws. The others cover transactions, foreign key actions, wiping, text
 * decoding and a second connection. The tests share one path, so a test that builds a file needs
 * none to be there when it starts.
 */
#include "data/local/app_database.h"
#include "data/local/schema_migrations.h"
#include "support/file_faults.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <vector>

using namespace lirafon;

namespace {

// The folder is made first because SQLite creates a missing file but not a missing parent folder.
// Repeated calls give the same path, so a test can build a file and then open it.
QString databaseFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/lirafon.db");
}

// The table name is joined into the SQL because a bound parameter cannot stand for an identifier.
// COUNT(*) without grouping yields exactly one row, so an empty table gives 0 and the result of
// step needs no check.
qint64 count(SqliteConnection& connection, const std::string& table)
{
    SqliteStatement statement = connection.prepare("SELECT COUNT(*) AS n FROM " + table);
    statement.step();
    return statement.integer("n");
}

// The value comes back as text whatever its type, which is why callers compare a number such as
// foreign_keys with "1".
QString pragmaText(SqliteConnection& connection, const char* pragma, const char* column)
{
    SqliteStatement statement = connection.prepare(std::string("PRAGMA ") + pragma);
    statement.step();
    return statement.text(column);
}

// A file at an earlier schema version, made by the first `version` migrations.
void buildAtVersion(const QString& path, int version)
{
    // The connection lasts only for this function, so the caller can open the same path
    // afterwards.
    SqliteConnection connection(path);
    // Entry i takes the schema from version i to i + 1: version 4 runs entries 0 to 3, and version
    // 0 runs none.
    for (int i = 0; i < version; ++i)
        SchemaMigrations::all[i](connection);
    // The version is stamped by hand, because the loop calls the migrations directly instead of
    // going through AppDatabase::open.
    connection.setUserVersion(version);
}

// "name TYPE notnull default pk" of every column, in declaration order.
std::vector<std::string> columnsOf(SqliteConnection& connection, const std::string& table)
{
    std::vector<std::string> columns;
    SqliteStatement info = connection.prepare(
        "SELECT name, type, \"notnull\" AS nn, dflt_value, pk FROM pragma_table_info('" + table + "')");
    while (info.step()) {
        // A column without a default shows "-", while a default of empty text shows as two quotes,
        // since SQLite reports the default as SQL source. The last number is the column's place in
        // the primary key counted from 1, or 0 outside it: "position INTEGER 1 - 2" is the second
        // key column.
        columns.push_back((info.text("name") + u' ' + info.text("type") + u' ' + QString::number(info.integer("nn")) +
                           u' ' + info.optionalText("dflt_value").value_or(u"-"_qs) + u' ' +
                           QString::number(info.integer("pk")))
                              .toStdString());
    }
    return columns;
}

// "column>table.column action" of every foreign key of a table.
std::vector<std::string> foreignKeysOf(SqliteConnection& connection, const std::string& table)
{
    std::vector<std::string> keys;
    // The names from, table and to are SQL keywords, hence the quotes and the short aliases. A key
    // of several columns would give one entry per column.
    SqliteStatement list = connection.prepare(
        "SELECT \"from\" AS f, \"table\" AS t, \"to\" AS c, on_delete FROM pragma_foreign_key_list('" + table + "')");
    while (list.step())
        keys.push_back((list.text("f") + u'>' + list.text("t") + u'.' + list.text("c") + u' ' + list.text("on_delete"))
                           .toStdString());
    return keys;
}

} // namespace

// Pins the complete schema a new file receives, so a change to a migration that alters a column,
// key or index has to be matched here.
TEST(AppDatabase, FreshFileGetsTheWholeSchemaAtVersionSix)
{
    auto database = AppDatabase::open(databaseFile());
    SqliteConnection& c = database->connection();
    EXPECT_EQ(c.userVersion(), 6);
    // WAL mode is stored in the file, but foreign key enforcement belongs to a connection and is
    // normally off in SQLite, so open has to switch it on.
    EXPECT_EQ(pragmaText(c, "journal_mode", "journal_mode"), u"wal"_qs);
    EXPECT_EQ(pragmaText(c, "foreign_keys", "foreign_keys"), u"1"_qs);

    using Columns = std::vector<std::string>;
    // A TEXT primary key does not imply NOT NULL in SQLite, which is why "id TEXT 0 - 1" has 0 for
    // notnull although it is the key.
    const std::map<std::string, Columns> expected = {
        {"documents",
         {"id TEXT 0 - 1", "title TEXT 1 - 0", "author TEXT 0 - 0", "category TEXT 1 'document' 0", "format TEXT 1 - 0",
          "original_name TEXT 1 - 0", "size_bytes INTEGER 1 - 0", "content_hash TEXT 1 - 0", "char_count INTEGER 1 - 0",
          "word_count INTEGER 1 - 0", "is_favorite INTEGER 1 0 0", "imported_at INTEGER 1 - 0",
          "last_opened_at INTEGER 0 - 0"}},
        {"chapters",
         {"document_id TEXT 1 - 1", "position INTEGER 1 - 2", "title TEXT 1 - 0", "start_offset INTEGER 1 - 0",
          "end_offset INTEGER 1 - 0", "is_user_edited INTEGER 1 0 0"}},
        {"reading_positions",
         {"document_id TEXT 0 - 1", "char_offset INTEGER 1 - 0", "chapter_position INTEGER 1 0 0",
          "updated_at INTEGER 1 - 0"}},
        {"annotations",
         {"id TEXT 0 - 1", "document_id TEXT 1 - 0", "kind TEXT 1 - 0", "start_offset INTEGER 1 - 0",
          "end_offset INTEGER 1 - 0", "chapter_position INTEGER 1 0 0", "quote TEXT 0 - 0", "body TEXT 0 - 0",
          "color TEXT 0 - 0", "created_at INTEGER 1 - 0", "updated_at INTEGER 1 - 0"}},
        {"vocabulary",
         {"id TEXT 0 - 1", "document_id TEXT 0 - 0", "word TEXT 1 - 0", "normalised TEXT 1 - 0", "context TEXT 0 - 0",
          "note TEXT 0 - 0", "box INTEGER 1 0 0", "due_at INTEGER 1 - 0", "reviews INTEGER 1 0 0",
          "successes INTEGER 1 0 0", "created_at INTEGER 1 - 0"}},
        {"reading_sessions",
         {"id TEXT 0 - 1", "document_id TEXT 1 - 0", "started_at INTEGER 1 - 0", "ended_at INTEGER 1 - 0",
          "seconds INTEGER 1 - 0", "words_read INTEGER 1 - 0", "listened INTEGER 1 1 0"}},
        {"recordings",
         {"id TEXT 0 - 1", "document_id TEXT 0 - 0", "exercise TEXT 1 - 0", "passage_start INTEGER 1 0 0",
          "passage_end INTEGER 1 0 0", "quote TEXT 0 - 0", "path TEXT 1 - 0", "seconds INTEGER 1 - 0",
          "words INTEGER 1 0 0", "created_at INTEGER 1 - 0", "focus TEXT 1 'text' 0", "pause_count INTEGER 1 0 0",
          "longest_pause_ms INTEGER 1 0 0", "total_pause_ms INTEGER 1 0 0", "mean_level REAL 1 0 0",
          "level_spread REAL 1 0 0", "steadiness REAL 1 0 0", "sample_count INTEGER 1 0 0"}},
        {"storage_folders",
         {"tree_uri TEXT 0 - 1", "document_id TEXT 1 - 0", "name TEXT 1 - 0", "granted_at INTEGER 1 - 0",
          "scanned_at INTEGER 0 - 0", "file_count INTEGER 1 0 0", "is_available INTEGER 1 1 0"}},
        {"device_files",
         {"tree_uri TEXT 1 - 1", "document_id TEXT 1 - 2", "name TEXT 1 - 0", "folder_path TEXT 1 '' 0",
          "kind TEXT 1 - 0", "extension TEXT 1 - 0", "size_bytes INTEGER 1 - 0", "modified_at INTEGER 1 - 0",
          "seen_at INTEGER 1 - 0", "is_favorite INTEGER 1 0 0", "opened_at INTEGER 0 - 0",
          "library_document_id TEXT 0 - 0"}},
    };
    // Ordering by rowid gives the order in which the tables were created. The whole list is
    // compared, so an extra table fails the test as much as a missing one.
    SqliteStatement tables = c.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    std::vector<std::string> tableNames;
    while (tables.step())
        tableNames.push_back(tables.text("name").toStdString());
    EXPECT_EQ(tableNames,
              (std::vector<std::string>{"documents", "chapters", "reading_positions", "annotations", "vocabulary",
                                        "reading_sessions", "recordings", "storage_folders", "device_files"}));
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(columnsOf(c, table), columns) << table;

    // Tables without foreign keys are listed with an empty vector, so a key added to them is
    // noticed. For device_files the entries follow the order SQLite reports, with
    // library_document_id first.
    const std::map<std::string, std::vector<std::string>> foreignKeys = {
        {"documents", {}},
        {"chapters", {"document_id>documents.id CASCADE"}},
        {"reading_positions", {"document_id>documents.id CASCADE"}},
        {"annotations", {"document_id>documents.id CASCADE"}},
        {"vocabulary", {"document_id>documents.id SET NULL"}},
        {"reading_sessions", {"document_id>documents.id CASCADE"}},
        {"recordings", {"document_id>documents.id CASCADE"}},
        {"storage_folders", {}},
        {"device_files", {"library_document_id>documents.id SET NULL", "tree_uri>storage_folders.tree_uri CASCADE"}},
    };
    for (const auto& [table, keys] : foreignKeys)
        EXPECT_EQ(foreignKeysOf(c, table), keys) << table;

    SqliteStatement unique = c.prepare(
        "SELECT m.name AS t, i.name AS i FROM sqlite_master m, pragma_index_list(m.name) l, pragma_index_info(l.name) i "
        "WHERE m.type = 'table' AND l.origin = 'u' ORDER BY t");
    std::vector<std::string> uniqueColumns;
    while (unique.step())
        uniqueColumns.push_back((unique.text("t") + u'.' + unique.text("i")).toStdString());
    EXPECT_EQ(uniqueColumns, (std::vector<std::string>{"documents.content_hash", "vocabulary.normalised"}));

    // The indexes SQLite makes by itself for keys and constraints have no SQL text and are left
    // out here. The others keep the statement as it was written, so even a change of spacing would
    // show.
    SqliteStatement indexes =
        c.prepare("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid");
    std::vector<std::string> indexStatements;
    while (indexes.step())
        indexStatements.push_back(indexes.text("sql").toStdString());
    EXPECT_EQ(indexStatements, (std::vector<std::string>{
                                   "CREATE INDEX idx_documents_last_opened ON documents(last_opened_at DESC)",
                                   "CREATE INDEX idx_annotations_document ON annotations(document_id, start_offset)",
                                   "CREATE INDEX idx_vocabulary_due ON vocabulary(due_at)",
                                   "CREATE INDEX idx_sessions_started ON reading_sessions(started_at)",
                                   "CREATE INDEX idx_recordings_created ON recordings(created_at DESC)",
                                   "CREATE INDEX idx_device_files_kind ON device_files(kind, modified_at DESC)",
                                   "CREATE INDEX idx_device_files_folder ON device_files(tree_uri, folder_path)",
                                   "CREATE INDEX idx_device_files_opened ON device_files(opened_at DESC)",
                               }));
}

namespace {

// One row in every table that exists at the version, as the program of that version wrote it.
void seedRows(SqliteConnection& c, int version)
{
    // The steps add up: version 3 gets the rows of versions 1, 2 and 3. The document goes in first
    // because later rows refer to 'd-1', and a connection that enforces foreign keys would refuse
    // them otherwise.
    if (version >= 1) {
        // Category, is_favorite and last_opened_at are left out, so they take the column defaults
        // that the migration test reads back.
        c.execute("INSERT INTO documents (id, title, format, original_name, size_bytes, content_hash, char_count, "
                  "word_count, imported_at) VALUES ('d-1', 'Titre', 'pdf', 'cours.pdf', 10, 'ab', 100, 20, 1000)");
        c.execute("INSERT INTO chapters (document_id, position, title, start_offset, end_offset) "
                  "VALUES ('d-1', 0, 'Début', 0, 100)");
        c.execute("INSERT INTO reading_positions (document_id, char_offset, updated_at) VALUES ('d-1', 42, 2000)");
    }
    if (version >= 2)
        c.execute("INSERT INTO annotations (id, document_id, kind, start_offset, end_offset, created_at, updated_at) "
                  "VALUES ('a-1', 'd-1', 'note', 5, 9, 3000, 3001)");
    if (version >= 3) {
        c.execute("INSERT INTO vocabulary (id, document_id, word, normalised, due_at, created_at) "
                  "VALUES ('v-1', 'd-1', 'Élan', 'elan', 4000, 4001)");
        c.execute("INSERT INTO reading_sessions (id, document_id, started_at, ended_at, seconds, words_read) "
                  "VALUES ('s-1', 'd-1', 5000, 65000, 60, 150)");
    }
    if (version >= 4)
        c.execute("INSERT INTO recordings (id, document_id, exercise, path, seconds, created_at) "
                  "VALUES ('r-1', 'd-1', 'retell', '/x/r-1.m4a', 12, 6000)");
    // The recording exists already from the step above, so the columns new in version 5 are filled
    // by an update. The sample_count column stays at its default.
    if (version >= 5)
        c.execute("UPDATE recordings SET focus = 'pace', pause_count = 3, mean_level = -20.5 WHERE id = 'r-1'");
}

} // namespace

// Starts once from each version from 0 to 5, so every migration is run both as the first step and
// after earlier ones.
TEST(AppDatabase, EveryEarlierVersionMigratesWithItsRows)
{
    for (int version = 0; version < 6; ++version) {
        SCOPED_TRACE(version);
        const QString path = databaseFile();
        // Each pass needs an empty path, since running the first migrations on the previous file
        // would meet tables that exist. Removing a file that is not there just returns false.
        QFile::remove(path);
        buildAtVersion(path, version);
        {
            // The inner scope ends the seeding connection before AppDatabase opens the file.
            SqliteConnection c(path);
            seedRows(c, version);
        }

        auto database = AppDatabase::open(path);
        SqliteConnection& c = database->connection();
        EXPECT_EQ(c.userVersion(), 6);
        // This table first appears in version 6, so no starting version can bring rows into it.
        EXPECT_EQ(count(c, "storage_folders"), 0);
        // The expected counts follow the thresholds in seedRows: starting at version 2 gives one
        // document and one annotation, but no vocabulary, session or recording.
        const qint64 expectedRows = version >= 1 ? 1 : 0;
        EXPECT_EQ(count(c, "documents"), expectedRows);
        EXPECT_EQ(count(c, "chapters"), expectedRows);
        EXPECT_EQ(count(c, "reading_positions"), expectedRows);
        EXPECT_EQ(count(c, "annotations"), version >= 2 ? 1 : 0);
        EXPECT_EQ(count(c, "vocabulary"), version >= 3 ? 1 : 0);
        EXPECT_EQ(count(c, "reading_sessions"), version >= 3 ? 1 : 0);
        EXPECT_EQ(count(c, "recordings"), version >= 4 ? 1 : 0);
        if (version >= 1) {
            // These three columns were not set by the seed, so this shows that their defaults are
            // intact after the migrations.
            SqliteStatement document = c.prepare("SELECT category, is_favorite, last_opened_at FROM documents");
            ASSERT_TRUE(document.step());
            EXPECT_EQ(document.text("category"), u"document"_qs);
            EXPECT_EQ(document.integer("is_favorite"), 0);
            EXPECT_TRUE(document.isNull("last_opened_at"));
        }
        if (version >= 4) {
            SqliteStatement take =
                c.prepare("SELECT seconds, focus, pause_count, mean_level, sample_count FROM recordings");
            ASSERT_TRUE(take.step());
            EXPECT_EQ(take.integer("seconds"), 12);
            // A take of version 4 gets the default focus and an all-zero analysis.
            EXPECT_EQ(take.text("focus"), version == 4 ? u"text"_qs : u"pace"_qs);
            EXPECT_EQ(take.integer("pause_count"), version == 4 ? 0 : 3);
            // Both 0.0 and -20.5 have an exact binary form, so plain equality is enough.
            EXPECT_EQ(take.real("mean_level"), version == 4 ? 0.0 : -20.5);
            // Zero for versions 4 and 5 alike: the first gets the column's default on migration,
            // the second had it already.
            EXPECT_EQ(take.integer("sample_count"), 0);
        }
        // Closed inside the loop because the next pass deletes this file and builds another at the
        // same path.
        database->close();
    }
}

// The remaining migrations have to succeed or fail together: work done by one that succeeded must
// not outlive the failure of the next.
TEST(AppDatabase, MigrationFailingMidwayLeavesTheOldVersionWhole)
{
    const QString path = databaseFile();
    buildAtVersion(path, 4);
    {
        SqliteConnection c(path);
        seedRows(c, 4);
        // Migration 4 goes through; migration 5 then trips over this table.
        c.execute("CREATE TABLE storage_folders (x TEXT)");
    }

    EXPECT_THROW(AppDatabase::open(path), SqliteError);
    // A new plain connection is used, so these checks read what the failed open left on disk.
    SqliteConnection c(path);
    EXPECT_EQ(c.userVersion(), 4);
    // The finished table has 18 columns and version 4 has 10. Finding 10 shows that the columns
    // added by the successful migration were taken back too.
    EXPECT_EQ(columnsOf(c, "recordings").size(), 10u);
    EXPECT_EQ(count(c, "recordings"), 1);
    EXPECT_EQ(count(c, "documents"), 1);
    EXPECT_EQ(count(c, "vocabulary"), 1);
    // Looks in sqlite_master because counting rows in a table that does not exist would be an
    // error instead of 0.
    SqliteStatement tables = c.prepare("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'device_files'");
    tables.step();
    EXPECT_EQ(tables.integer("n"), 0);
}

TEST(AppDatabase, CorruptOrNewerFilesAreRefusedAndLeftUntouched)
{
    const QString path = databaseFile();

    // A SQLite file begins with a fixed header text, which 4096 letters x do not contain, so
    // SQLite cannot take this for a database.
    test::writeFile(path, QByteArray(4096, 'x'));
    EXPECT_THROW(AppDatabase::open(path), SqliteError);
    EXPECT_EQ(test::readFile(path), QByteArray(4096, 'x'));

    // A newer program's file in WAL mode, with pages still in its log.
    QFile::remove(path);
    {
        SqliteConnection c(path);
        c.execute("PRAGMA journal_mode = WAL");
        // Closing the last connection would normally copy the log into the main file and delete
        // it. Turning that off leaves the log behind, which the check for a non-empty log below
        // depends on.
        c.setCheckpointOnClose(false);
        c.execute("CREATE TABLE future (x TEXT)");
        c.execute("INSERT INTO future VALUES ('later')");
        // One above the highest version the tested program knows, which is 6.
        c.setUserVersion(7);
    }
    // Both files are kept for comparison: a checkpoint during the refused open would change the
    // main file, and any write or cleanup would change the log.
    const QByteArray file = test::readFile(path);
    const QByteArray log = test::readFile(path + QStringLiteral("-wal"));
    ASSERT_FALSE(log.isEmpty());
    // A newer schema has its own error type, which lets a caller tell it from a damaged file.
    EXPECT_THROW(AppDatabase::open(path), UnsupportedSchemaError);
    EXPECT_EQ(test::readFile(path), file);
    EXPECT_EQ(test::readFile(path + QStringLiteral("-wal")), log);
    // Reading through a plain connection shows that the refused file is still usable, including
    // what its log holds.
    SqliteConnection c(path);
    EXPECT_EQ(c.userVersion(), 7);
    EXPECT_EQ(count(c, "future"), 1);
}

// SQLite would open a file it cannot write for reading alone, and every import would then fail
// as unknown: the start-up refuses it instead, and leaves it as it is.
TEST(AppDatabase, AFileThatCannotBeWrittenIsRefusedAndLeftUntouched)
{
    const QString path = databaseFile();
    // Opening and closing once leaves a valid file at the current version, so the refusal below
    // can come only from the missing write access.
    AppDatabase::open(path)->close();
    const QByteArray before = test::readFile(path);
    const test::ReadOnlyFile readOnly(path);
    // The test would prove nothing where the file stays writable, so it is skipped there instead
    // of failing.
    if (!readOnly.locked())
        GTEST_SKIP() << "the file cannot be made read-only here";
    // Caught by hand because the error code matters as well as the type. ADD_FAILURE records a
    // wrong success and still lets the file checks below run.
    try {
        AppDatabase::open(path);
        ADD_FAILURE() << "the database opened";
    } catch (const SqliteError& error) {
        EXPECT_EQ(error.code(), SQLITE_READONLY);
    }
    EXPECT_EQ(test::readFile(path), before);
    // Opening a WAL database for use can create this log beside it, so its absence shows that the
    // refusal left no new file there.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
}

// A body that throws must have its writes undone, its own exception passed on, and the connection
// left ready for the next transaction.
TEST(AppDatabase, TransactionLeavesNothingOfAFailedBody)
{
    auto database = AppDatabase::open(databaseFile());
    // The hash is the same for every row, so two documents in one table break the unique
    // constraint even with different ids.
    const auto insertDocument = [](SqliteConnection& c, const char* id) {
        c.prepare("INSERT INTO documents (id, title, format, original_name, size_bytes, content_hash, char_count, "
                  "word_count, imported_at) VALUES (?, 't', 'pdf', 'n', 1, 'same-hash', 1, 1, 1)")
            .bind(QString::fromLatin1(id))
            .run();
    };

    // A type without std::exception as its base, so the rollback and the passing on of the error
    // cannot depend on catching that class.
    struct BodyError
    {};
    EXPECT_THROW(database->transaction([&](SqliteConnection& c) {
        insertDocument(c, "a-1");
        throw BodyError();
    }),
                 BodyError);
    // The second row breaks the unique hash: the first goes with it.
    try {
        database->transaction([&](SqliteConnection& c) {
            insertDocument(c, "a-1");
            insertDocument(c, "a-2");
        });
        FAIL() << "the duplicate hash was accepted";
    } catch (const SqliteError& error) {
        // This is SQLite's extended code, which tells a broken unique constraint from other
        // constraint failures such as a foreign key.
        EXPECT_EQ(error.code(), SQLITE_CONSTRAINT_UNIQUE);
    }
    EXPECT_EQ(count(database->connection(), "documents"), 0);
    // A transaction still open here would make the next one fail at its start, as SQLite does not
    // nest BEGIN.
    EXPECT_FALSE(database->connection().inTransaction());

    // Uses the same hash once more: it is accepted only because both failed bodies left no row
    // behind.
    database->transaction([&](SqliteConnection& c) { insertDocument(c, "a-3"); });
    EXPECT_EQ(count(database->connection(), "documents"), 1);
}

// Rows that make no sense without their document go with it, while saved words and indexed files
// stay and merely lose the reference.
TEST(AppDatabase, DeletingADocumentCascadesAndClearsReferences)
{
    auto database = AppDatabase::open(databaseFile());
    SqliteConnection& c = database->connection();
    seedRows(c, 6);
    // The folder has to precede its file, whose tree_uri refers to it; the document the file
    // points to comes from seedRows.
    c.execute("INSERT INTO storage_folders (tree_uri, document_id, name, granted_at) VALUES ('/f', '/f', 'f', 1)");
    c.execute("INSERT INTO device_files (tree_uri, document_id, name, kind, extension, size_bytes, modified_at, "
              "seen_at, library_document_id) VALUES ('/f', '/f/a.pdf', 'a.pdf', 'pdf', 'pdf', 1, 1, 1, 'd-1')");

    c.execute("DELETE FROM documents WHERE id = 'd-1'");
    for (const char* table : {"chapters", "reading_positions", "annotations", "reading_sessions", "recordings"})
        EXPECT_EQ(count(c, table), 0) << table;
    SqliteStatement word = c.prepare("SELECT document_id FROM vocabulary");
    // The assertion that a row exists matters as much as the null below, since it shows the word
    // itself was not deleted.
    ASSERT_TRUE(word.step());
    EXPECT_TRUE(word.isNull("document_id"));
    SqliteStatement file = c.prepare("SELECT library_document_id FROM device_files");
    ASSERT_TRUE(file.step());
    EXPECT_TRUE(file.isNull("library_document_id"));

    // Here the file does go, because its link to the folder cascades, unlike its link to the
    // document.
    c.execute("DELETE FROM storage_folders");
    EXPECT_EQ(count(c, "device_files"), 0);
}

// Deleting rows is not enough for a wipe: SQLite can leave old content in free pages and in the
// log, so the raw bytes are searched too.
TEST(AppDatabase, WipeEmptiesEveryTableAndScrubsTheFile)
{
    const QString path = databaseFile();
    auto database = AppDatabase::open(path);
    SqliteConnection& c = database->connection();
    seedRows(c, 6);
    c.execute("INSERT INTO storage_folders (tree_uri, document_id, name, granted_at) VALUES ('/f', '/f', 'f', 1)");
    // At over 20000 characters the title is much larger than SQLite's default page of 4096 bytes
    // and spills into further pages, so the wipe has more than the row's own page to scrub.
    c.prepare("UPDATE documents SET title = ?").bind(u"marque-secrète-"_qs + QString(20000, u'z')).run();
    // The rows reach the main file first, as they would after any earlier checkpoint.
    c.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    // The marker stops before the accented letter and is plain ASCII, so it can be searched for
    // directly in the bytes of a UTF-8 database.
    const QByteArray marker = u"marque-secr"_qs.toUtf8();
    // Without this check the later absence of the marker would prove nothing, as it might never
    // have reached the file.
    ASSERT_TRUE(test::readFile(path).contains(marker));

    database->wipe();
    for (const char* table : AppDatabase::tables)
        EXPECT_EQ(count(c, table), 0) << table;
    // The wipe removes rows but keeps the schema, so the file is still a complete version 6
    // database.
    EXPECT_EQ(c.userVersion(), 6);
    EXPECT_EQ(pragmaText(c, "freelist_count", "freelist_count"), u"0"_qs); // compacted
    // QFile gives size 0 for an empty file and for a missing one, so either state of the log
    // passes.
    EXPECT_EQ(QFile(path + QStringLiteral("-wal")).size(), 0);
    EXPECT_FALSE(test::readFile(path).contains(marker));
    // A short value from seedRows, held beside the long title, covers content that fits within the
    // row's page.
    EXPECT_FALSE(test::readFile(path).contains("cours.pdf"));
}

// The expected value is taken from SQLite and not from the input, because text such as a lone
// surrogate has no valid UTF-8 form and may come back changed.
TEST(AppDatabase, TextsReadBackAsSqliteItselfDecodesThem)
{
    auto database = AppDatabase::open(databaseFile());
    SqliteConnection& connection = database->connection();
    // A temporary table belongs to this connection and stays out of the database file.
    connection.execute("CREATE TEMP TABLE texts (value TEXT)");
    // The last entry states its length of 10 units, 3 + 1 + 6, because without it the conversion
    // would stop at the embedded null.
    const QString texts[] = {
        u""_qs,
        u"plain ascii"_qs,
        u"L’été à Noël, œuvre déjà lue"_qs,
        u"Ελληνικά, русский, עברית, 中文, 😀"_qs,
        u"BOM\uFEFF and \uFFFE\uFFFF"_qs,
        u"a lone "_qs + QChar(0xD800),
        u"a lone "_qs + QChar(0xDC00) + u" low"_qs,
        QString::fromUtf16(u"nul\0inside", 10),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Leaves one row per pass, so both SELECT statements below can do without a WHERE clause.
        connection.execute("DELETE FROM texts");
        connection.prepare("INSERT INTO texts (value) VALUES (?)").bind(text).run();

        // SQLite's own reading of the stored bytes as UTF-16.
        sqlite3_stmt* raw = nullptr;
        // Goes through the raw handle so that the wrapper's own decoding takes no part in making
        // the expected value.
        ASSERT_EQ(sqlite3_prepare_v2(connection.handle(), "SELECT value FROM texts", -1, &raw, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
        const auto* units = static_cast<const char16_t*>(sqlite3_column_text16(raw, 0));
        // The text is fetched before its size, so the size is that of the UTF-16 form: "plain
        // ascii" has 22 bytes and 11 units. The units are copied here because finalizing the
        // statement frees them.
        const QString expected = QString::fromUtf16(units, sqlite3_column_bytes16(raw, 0) / 2);
        sqlite3_finalize(raw);

        SqliteStatement statement = connection.prepare("SELECT value FROM texts");
        ASSERT_TRUE(statement.step());
        EXPECT_EQ(statement.text("value"), expected);
    }
}

TEST(AppDatabase, ASecondConnectionWritesTheSameFileWithTheSameRules)
{
    auto database = AppDatabase::open(databaseFile());
    // Opened while the first is still in use, as happens when two parts of a program each hold a
    // connection.
    const std::unique_ptr<AppDatabase> sibling = AppDatabase::open(database->path());
    // Foreign keys hold on the sibling too.
    EXPECT_THROW(sibling->transaction([](SqliteConnection& c) {
        c.execute("INSERT INTO chapters (document_id, position, title, start_offset, end_offset, is_user_edited) "
                  "VALUES ('nobody', 0, 't', 0, 1, 0)");
    }),
                 SqliteError);
    // Also shows that the sibling can still write after its failed transaction.
    sibling->transaction([](SqliteConnection& c) {
        c.execute("INSERT INTO documents (id, title, format, original_name, size_bytes, content_hash, char_count, "
                  "word_count, imported_at) VALUES ('s-1', 't', 'pdf', 'n', 1, 'h', 1, 1, 1)");
    });
    // The first connection sees the committed row without being reopened.
    EXPECT_EQ(count(database->connection(), "documents"), 1);
}
