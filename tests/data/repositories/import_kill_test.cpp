#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/local/file_store.h"
#include "data/repositories/leftover_cleanup.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace lirafon;
using namespace lirafon::test;

namespace {

constexpr int trials = 100;

// A long text with chapter headings: its import writes megabytes and a few hundred chapter rows,
// so that kills land in every step of it.
QByteArray bookText()
{
    QByteArray text;
    for (int chapter = 1; chapter <= 300; ++chapter) {
        text += "Chapitre " + QByteArray::number(chapter) + "\n\n";
        text += QByteArray("Une ligne du livre, assez longue pour remplir la page, lue à voix haute.\n").repeated(150);
        text += "\n";
    }
    return text;
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator entries(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString target = to + path.mid(from.size());
        if (entries.fileInfo().isDir())
            QDir().mkpath(target);
        else
            ASSERT_TRUE(QFile::copy(path, target)) << path.toStdString();
    }
}

// Points the XDG folders of this process and of the children it starts at the profile.
void useProfile(const QString& profile)
{
    qputenv("XDG_DATA_HOME", (profile + u"/data"_qs).toUtf8());
    qputenv("XDG_CONFIG_HOME", (profile + u"/config"_qs).toUtf8());
    qputenv("XDG_CACHE_HOME", (profile + u"/cache"_qs).toUtf8());
}

// Starts the import of the file into the current profile; returns once it says it is importing.
void startImport(QProcess& child, const QString& file)
{
    child.setProgram(QStringLiteral(LIRAFON_IMPORT_CHILD));
    child.setArguments({file});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    ASSERT_TRUE(child.waitForStarted());
    while (!child.canReadLine())
        ASSERT_TRUE(child.waitForReadyRead(30'000)) << "the import did not start";
    ASSERT_EQ(child.readLine().trimmed(), "importing");
}

// The time the import takes, in milliseconds, as the child measures it.
qint64 importToTheEnd(const QString& file)
{
    QProcess child;
    startImport(child, file);
    EXPECT_TRUE(child.waitForFinished(60'000));
    EXPECT_EQ(child.exitCode(), 0);
    const QByteArray done = child.readAll().trimmed();
    EXPECT_TRUE(done.startsWith("imported ")) << done.toStdString();
    return done.mid(9).toLongLong();
}

struct Outcome
{
    bool imported = false;
};

// Opens the profile as the application does at start-up and checks that every row has its
// files, whole, and every document folder its row.
Outcome checkedProfile(qsizetype expectedWithout)
{
    Outcome outcome;
    const FileStore store = FileStore::create();
    const std::unique_ptr<AppDatabase> database = AppDatabase::open(store.databasePath());
    {
        const LeftoverCleanup::InstanceLock lock(LeftoverCleanup::instancesFolder(store));
        EXPECT_TRUE(lock.held());
        EXPECT_FALSE(lock.othersRunning()) << "the killed import still looks alive";
        LeftoverCleanup::removeLeftovers(store, *database);
    }

    SqliteStatement integrity = database->connection().prepare("PRAGMA integrity_check");
    integrity.step();
    EXPECT_EQ(integrity.text("integrity_check"), u"ok"_qs);

    DocumentDao documents(*database);
    const QList<Document> stored = documents.allDocuments();
    EXPECT_TRUE(stored.size() == expectedWithout || stored.size() == expectedWithout + 1) << stored.size();
    outcome.imported = stored.size() == expectedWithout + 1;
    QSet<QString> ids;
    for (const Document& document : stored) {
        ids.insert(document.id);
        const std::optional<QString> text = store.readDocumentText(document.id);
        EXPECT_TRUE(text) << document.id.toStdString();
        EXPECT_EQ(text.value_or(QString()).size(), document.charCount);
        const QFileInfo original(store.originalFile(document.id, document.originalName));
        EXPECT_TRUE(original.isFile());
        EXPECT_EQ(original.size(), document.sizeBytes);
        const QList<Chapter> chapters = documents.chaptersOf(document.id);
        EXPECT_FALSE(chapters.isEmpty());
        EXPECT_EQ(chapters.isEmpty() ? -1 : chapters.last().endOffset, document.charCount);
        // Nothing but the two files: no temporary of a write is left beside them.
        EXPECT_EQ(entriesOf(store.documentDir(document.id)).size(), 2) << document.id.toStdString();
    }
    for (const QString& folder : entriesOf(store.library()))
        EXPECT_TRUE(ids.contains(folder)) << "orphan folder " << folder.toStdString();
    EXPECT_TRUE(entriesOf(LeftoverCleanup::instancesFolder(store)).isEmpty());
    return outcome;
}

} // namespace

// An import killed at any moment leaves either the whole document or nothing of it, once the
// profile has been opened again; the documents imported before it stay whole.
TEST(ImportKill, AKilledImportLeavesTheWholeDocumentOrNothing)
{
    const quint32 seed = qEnvironmentVariableIsSet("LIRAFON_KILL_SEED")
                             ? quint32(qEnvironmentVariableIntValue("LIRAFON_KILL_SEED"))
                             : std::random_device()();
    std::printf("kill test seed %u (set LIRAFON_KILL_SEED to repeat)\n", seed);
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);

    QTemporaryDir root;
    const QString small = root.filePath(u"note.txt"_qs);
    const QString book = root.filePath(u"livre.txt"_qs);
    writeFile(small, "Une petite note déjà rangée.\n");
    writeFile(book, bookText());

    // A profile that already holds one document, and the time an import of the book takes in it.
    const QString base = root.filePath(u"base"_qs);
    useProfile(base);
    importToTheEnd(small);
    qint64 importTime = 0;
    for (int i = 0; i < 3; ++i) {
        const QString measured = root.filePath(u"measure-"_qs + QString::number(i));
        copyFolder(base, measured);
        useProfile(measured);
        importTime = std::max(importTime, importToTheEnd(book));
    }
    ASSERT_GT(importTime, 0);
    std::printf("import time %lld ms\n", importTime);

    int imported = 0;
    std::uniform_int_distribution<qint64> moment(0, importTime * 1000);
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE(trial);
        const QString profile = root.filePath(u"trial-"_qs + QString::number(trial));
        copyFolder(base, profile);
        useProfile(profile);
        QProcess child;
        startImport(child, book);
        QThread::usleep(moment(random));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(30'000));
        imported += checkedProfile(1).imported ? 1 : 0;
        if (HasFailure())
            break;
        QDir(profile).removeRecursively();
    }
    std::printf("%d of %d killed imports had committed\n", imported, trials);
}
