// The library's lists over 5,000 generated documents and the device shelf's file lists over
// 20,000 indexed files, each beside `sqlite3_step` over the same SELECT reading every column of
// the same rows. Run it with TZ unset, as a desktop session has it: every local time then costs
// a look-up of the zone file.

#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/local/device_file_dao.h"
#include "data/local/file_store.h"
#include "data/repositories/device_library_repository.h"
#include "data/repositories/library_repository.h"
#include "data/services/ocr_service.h"
#include "data/services/storage_access_service.h"
#include "features/files/files_controller.h"
#include "features/library/library_controller.h"
#include "support/fake_file_dialogs.h"

#include "peer_report.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

using namespace lirafon;

namespace {

// Fills a temporary profile with generated documents and indexed files, then times the library and
// files controllers beside plain SQLite reads of the same database. Bench builds the data and the
// repositories once; main points the global profile at it before registering anything, and each
// benchmark reaches its objects through that pointer. A View pairs a controller state with the SQL
// that stands for it, so viewChange and rawView can be compared entry by entry. The ratios are
// found again by benchmark name, so the names registered and the names looked up at the end must
// agree.
constexpr int documentCount = 5000;
constexpr int fileCount = 20'000;

// Ends in a space so that a WHERE or ORDER BY clause can follow directly.
const std::string documentColumns =
    "SELECT id, title, author, category, format, original_name, size_bytes, content_hash, char_count, word_count, "
    "is_favorite, imported_at, last_opened_at FROM documents ";
// A document never opened is ranked by its import time, since COALESCE takes the first value that
// is not null.
const std::string byRecency = " ORDER BY COALESCE(last_opened_at, imported_at) DESC";

const std::string fileColumns = "SELECT tree_uri, document_id, name, folder_path, kind, extension, size_bytes, "
                                "modified_at, is_favorite, opened_at, library_document_id FROM device_files ";

// One profile for the whole run: the documents, a folder of indexed files, and the objects over them.
struct Bench
{
    // Order matters here: the XDG variables are set before the store is created so that paths
    // resolved through them fall in the temporary home, the tables are filled before the
    // repositories are built, and devices comes last because it takes the library.
    Bench()
    {
        qputenv("XDG_DATA_HOME", (home.path() + u"/data"_qs).toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + u"/cache"_qs).toUtf8());
        store = std::make_unique<FileStore>(FileStore::create());
        database = AppDatabase::open(store->databasePath());
        fillDocuments();
        fillFiles();
        library = std::make_unique<LibraryRepository>(*database, *store, FilePickerService(dialogs), clock);
        devices = std::make_unique<DeviceLibraryRepository>(*database, StorageAccessService::forPlatform(dialogs),
                                                            *store, *library, ocr, clock);
    }

    // Titles with and without accents, "été" in one in ten, two authors in three, every category,
    // a favourite in ten, two in five opened, over seven months of imports.
    void fillDocuments()
    {
        static const QStringList nouns = {u"jardin"_qs, u"été"_qs,    u"école"_qs,    u"rivière"_qs, u"forêt"_qs,
                                          u"zèbre"_qs,  u"voyage"_qs, u"histoire"_qs, u"leçon"_qs,   u"cours"_qs};
        static const char* categories[] = {"novel", "course", "document"};
        // One transaction around all the inserts spares SQLite a commit for each of the 5,000
        // rows.
        database->transaction([&](SqliteConnection& connection) {
            SqliteStatement insert = connection.prepare(
                "INSERT INTO documents (id, title, author, category, format, original_name, size_bytes, "
                "content_hash, char_count, word_count, is_favorite, imported_at, last_opened_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            const qint64 start = QDateTime(QDate(2025, 9, 1), QTime(8, 0)).toMSecsSinceEpoch();
            for (int i = 0; i < documentCount; ++i) {
                // Documents are an hour apart plus a shift of under an hour, so import times
                // strictly increase. Document 454 is shifted by 3,595,226 ms and document 455 by
                // 3,145 ms, which still leaves 7,919 ms between them.
                const qint64 imported = start + qint64(i) * 3'600'000 + (i * 7919) % 3'600'000;
                std::optional<qint64> opened;
                // Remainders 0 and 1 of five count as opened, up to 1,999 minutes after import:
                // document 1 is opened 729 minutes later. The others keep a null, which sends them
                // to the import time in the recency order.
                if (i % 5 < 2)
                    opened = imported + qint64((i * 104729) % 2000) * 60'000;
                std::optional<QString> author;
                // The category below uses the same remainder of three, so the documents without an
                // author are exactly the novels.
                if (i % 3 != 0)
                    author = u"Auteur "_qs + QString::number(i % 97);
                // Nouns cycle every ten documents, so "été" falls on 1, 11, 21 and so on: 500
                // titles for the search to find. Neither the authors nor the file names contain
                // it.
                const QString title =
                    u"Le "_qs + nouns[i % nouns.size()] + u" de la page "_qs + QString::number((i * 31) % 977);
                // Values follow the column order of the INSERT. The number in base 36 keeps each
                // id distinct (35 gives "dz-1", 36 gives "d10-1"), and the same number padded to
                // 64 digits keeps each content hash distinct.
                insert.bind(u"d"_qs + QString::number(i, 36) + u"-1"_qs, title, author,
                            QString::fromLatin1(categories[i % 3]), u"epub"_qs,
                            u"fichier-"_qs + QString::number(i) + u".epub"_qs, qint64(100'000 + i),
                            QString::number(i).rightJustified(64, u'0'), qint64(200'000 + (i * 13) % 50'000),
                            qint64(30'000 + (i * 17) % 9000), i % 10 == 0 ? 1 : 0, imported, opened);
                insert.run();
                // Readies the prepared statement for the next row's values; SQLite refuses to bind
                // to a statement that has been stepped and not reset.
                insert.reset();
            }
        });
    }

    // One folder of files named "rapport …" one time in four, of every kind.
    void fillFiles()
    {
        StorageFolder folder;
        folder.treeUri = u"/home/moi/Documents"_qs;
        folder.documentId = folder.treeUri;
        folder.name = u"Documents"_qs;
        folder.grantedAt = clock.now();
        DeviceFileDao dao(*database);
        // The folder is stored before the files that carry its treeUri.
        dao.upsertFolder(folder);
        static const QStringList extensions = {u"pdf"_qs, u"txt"_qs, u"docx"_qs, u"jpg"_qs, u"epub"_qs};
        QList<DeviceFile> files;
        for (int i = 0; i < fileCount; ++i) {
            DeviceFile file;
            file.treeUri = folder.treeUri;
            file.extension = extensions[i % extensions.size()];
            // Every fourth file is a "Rapport", 5,000 in all, and the number makes each name
            // unique. The capital letter still matches a search for "rapport" in SQL because
            // SQLite's LIKE ignores ASCII case by default.
            file.name = (i % 4 == 0 ? u"Rapport "_qs : u"Notes "_qs) + QString::number(i) + u'.' + file.extension;
            // 40 is a multiple of both 4 and 5, so all 500 files of a folder share one name prefix
            // and one extension: folder 0 holds only "Rapport" PDFs.
            file.folderPath = u"Dossier "_qs + QString::number(i % 40);
            file.documentId = folder.treeUri + u'/' + file.folderPath + u'/' + file.name;
            file.kind = fileKindFromExtension(file.extension).value_or(FileKind::other);
            file.sizeBytes = 1000 + (i * 7919) % 5'000'000;
            // Each file is about 613 seconds older than the one before it, so the order by date is
            // the order of generation.
            file.modifiedAt = clock.now().addSecs(-qint64(i) * 613);
            files.append(file);
        }
        dao.replaceFolderFiles(folder.treeUri, files, clock.now());
    }

    // Members are destroyed from the last to the first: the repositories go before the database,
    // store, OCR service and dialogs they were built over, and the temporary directory is removed
    // after all of them. Keep this order when adding a member.
    QTemporaryDir home;
    Clock& clock = Clock::system();
    test::FakeFileDialogs dialogs;
    std::unique_ptr<FileStore> store;
    std::unique_ptr<AppDatabase> database;
    OcrService ocr;
    std::unique_ptr<LibraryRepository> library;
    std::unique_ptr<DeviceLibraryRepository> devices;
};

// Points to the Bench local to main, set before the benchmarks are registered and valid until main
// returns.
Bench* profile = nullptr;

// Steps the statement to its end, reading every column of every row as SQLite keeps it.
qint64 readAll(const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    // Uses the profile's own connection, so both sides of a comparison read the same open
    // database.
    sqlite3_prepare_v2(profile->database->connection().handle(), sql.c_str(), int(sql.size()), &statement, nullptr);
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Text is fetched as text and the rest as 64-bit integers, a null reading as 0.
            // DoNotOptimize keeps the compiler from dropping reads whose values nobody uses.
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, column));
        }
    }
    sqlite3_finalize(statement);
    return rows;
}

void firstListing(benchmark::State& state)
{
    for (auto _ : state) {
        // Built anew in each iteration, so the time covers creating the controller, listing the
        // documents and destroying it.
        LibraryController controller(*profile->library);
        benchmark::DoNotOptimize(controller.visibleDocumentsModel()->rowCount());
    }
}

void rawListing(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(documentColumns + byRecency));
}

// One change of what the library lists: from every document by recency (from the favourites
// for "all") to the view asked for.
struct View
{
    const char* name;
    LibraryFilter filter;
    LibrarySort sort;
    QString query;
    // Must select the same documents in the same order as the filter, sort and query above, or the
    // ratio compares different work.
    std::string sql;
};

// Built at start-up from documentColumns and byRecency, so it must stay below them: globals of one
// source file are initialised in the order they are defined. Benchmarks keep pointers to these
// elements.
const View views[] = {
    {"all", LibraryFilter::all, LibrarySort::recent, u""_qs, documentColumns + "WHERE 1 = 1" + byRecency},
    {"novels", LibraryFilter::novels, LibrarySort::recent, u""_qs,
     documentColumns + "WHERE category = 'novel'" + byRecency},
    {"courses", LibraryFilter::courses, LibrarySort::recent, u""_qs,
     documentColumns + "WHERE category = 'course'" + byRecency},
    {"documents", LibraryFilter::documents, LibrarySort::recent, u""_qs,
     documentColumns + "WHERE category = 'document'" + byRecency},
    {"favorites", LibraryFilter::favorites, LibrarySort::recent, u""_qs,
     documentColumns + "WHERE is_favorite = 1" + byRecency},
    {"sort imported", LibraryFilter::all, LibrarySort::imported, u""_qs, documentColumns + "ORDER BY imported_at DESC"},
    {"sort title", LibraryFilter::all, LibrarySort::title, u""_qs, documentColumns + "ORDER BY lower(title)"},
    {"sort length", LibraryFilter::all, LibrarySort::length, u""_qs, documentColumns + "ORDER BY word_count DESC"},
    {"search été", LibraryFilter::all, LibrarySort::recent, u"été"_qs,
     documentColumns + "WHERE title LIKE '%été%' OR author LIKE '%été%' OR original_name LIKE '%été%'" + byRecency},
};

void viewChange(benchmark::State& state, const View* view)
{
    // The starting filter must differ from the one measured, so that each iteration makes a real
    // change: "novels" starts from all, while "all", the sorts and the search start from the
    // favourites.
    const LibraryFilter from = view->filter == LibraryFilter::all ? LibraryFilter::favorites : LibraryFilter::all;
    LibraryController controller(*profile->library);
    controller.setFilter(from);
    for (auto _ : state) {
        controller.setFilter(view->filter);
        controller.setSort(view->sort);
        controller.search(view->query);
        benchmark::DoNotOptimize(controller.visibleDocumentsModel()->rowCount());
        // Going back to the starting view is left out of the timing, yet has to happen in each
        // iteration; without it the second one would ask for the view already shown.
        state.PauseTiming();
        controller.setFilter(from);
        controller.setSort(LibrarySort::recent);
        controller.search(QString());
        state.ResumeTiming();
    }
}

void rawView(benchmark::State& state, const View* view)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(view->sql));
}

FileQuery nameSearch(FileSort sort)
{
    FileQuery query;
    query.search = u"rapport"_qs;
    query.sort = sort;
    return query;
}

// Indexed by int(FileSort) in rawDeviceSearch, so the entries must follow the order of that enum's
// values.
const std::string fileOrder[] = {"modified_at DESC", "name COLLATE NOCASE ASC", "size_bytes DESC"};

void deviceSearch(benchmark::State& state, FileSort sort)
{
    // Built once outside the loop, unlike in firstListing, so only the search itself is timed.
    FilesController files(*profile->devices, profile->clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(files.files(nameSearch(sort)).size());
}

void rawDeviceSearch(benchmark::State& state, FileSort sort)
{
    // In the SQL the escape character is a single backslash. Of the 5,000 names that match, the
    // limit lets 2,000 rows through, after sorting.
    const std::string sql =
        fileColumns + "WHERE name LIKE '%rapport%' ESCAPE '\\' ORDER BY " + fileOrder[int(sort)] + " LIMIT 2000";
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(sql));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Set before Bench is built, since Qt's standard application paths include this name.
    QCoreApplication::setApplicationName(u"lirafon"_qs);
    Bench made;
    profile = &made;

    // Real time makes wall-clock time, not processor time, the measure, so waiting on the disk
    // counts too.
    benchmark::RegisterBenchmark("first listing", firstListing)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("raw listing", rawListing)->Unit(benchmark::kMillisecond)->UseRealTime();
    // Taken by reference on purpose: the registered benchmark keeps the address, which must be
    // that of the array element and not of a loop copy that is gone when the benchmarks run.
    for (const View& view : views) {
        const std::string name = view.name;
        benchmark::RegisterBenchmark(("filter " + name).c_str(), viewChange, &view)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("raw " + name).c_str(), rawView, &view)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // The names come from enumName() here but are spelled out as "recent", "name" and "size" where
    // the ratios are printed, so the two must stay equal.
    for (FileSort sort : {FileSort::recent, FileSort::name, FileSort::size}) {
        const std::string name = enumName(sort).toStdString();
        benchmark::RegisterBenchmark(("device search " + name).c_str(), deviceSearch, sort)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("raw device search " + name).c_str(), rawDeviceSearch, sort)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }

    benchmark::Initialize(&argc, argv);
    bench::PeerReport collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    // Prints measured time over peer time, so 2.00 means twice as slow as plain SQLite. A peer
    // time that is not above zero prints 0.00 rather than dividing by it.
    const auto ratio = [&](const std::string& what, const std::string& ours, const std::string& peer) {
        const double peerMs = collector.millis[peer];
        std::printf("ratio %s: %.2f\n", what.c_str(), peerMs > 0 ? collector.millis[ours] / peerMs : 0.0);
    };
    // The state of TZ is printed with the results because it changes what each local time costs,
    // so runs compare only when it is the same.
    std::printf("\n%d documents, %d indexed files; TZ %s\n", documentCount, fileCount,
                qEnvironmentVariableIsSet("TZ") ? "set" : "unset");
    ratio("first listing", "first listing", "raw listing");
    for (const View& view : views)
        ratio(std::string("filter ") + view.name, std::string("filter ") + view.name, std::string("raw ") + view.name);
    for (const char* sort : {"recent", "name", "size"})
        ratio(std::string("device search ") + sort, std::string("device search ") + sort,
              std::string("raw device search ") + sort);
    return 0;
}
