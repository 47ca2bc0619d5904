#pragma once

#include "data/local/app_database.h"
#include "data/local/device_file_dao.h"
#include "data/local/file_store.h"
#include "data/repositories/device_library_repository.h"
#include "data/repositories/library_repository.h"
#include "data/services/ocr_service.h"
#include "data/services/text_recognizer.h"
#include "features/files/files_controller.h"
#include "support/data_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/file_helpers.h"
#include "support/virtual_clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lirafon::test {

// The real file system, and folders under /virtual whose listing is made up: a folder of tens of
// thousands of files is slow to build on disk.
class TreeAccess final : public StorageAccessService
{
public:
    explicit TreeAccess(FileDialogs& dialogs) : m_io(dialogs) {}

    QCoro::Task<std::optional<StorageGrant>> requestFolder() override { return m_io.requestFolder(); }
    QStringList grantedFolders(const QStringList& keys) override
    {
        QStringList granted = m_io.grantedFolders(keys);
        for (const QString& key : keys) {
            if (virtualFiles.contains(key))
                granted.append(key);
        }
        return granted;
    }
    QList<StorageEntry> children(const QString& path) override
    {
        if (!virtualFiles.contains(path))
            return m_io.children(path);
        QList<StorageEntry> entries;
        for (int i = 0; i < virtualFiles.value(path); ++i) {
            const QString name = u"f"_qs + QString::number(i) + u".txt"_qs;
            entries.append({path + u'/' + name, name, false, 10, QDateTime(QDate(2026, 1, 1), QTime(8, 0))});
        }
        return entries;
    }
    qint64 copyTo(const QString& target, const QString& source, qint64 limit) override
    {
        return m_io.copyTo(target, source, limit);
    }
    void releaseFolder(const QString&) override {}

    // Folder path under /virtual to its number of text files.
    QHash<QString, int> virtualFiles;

private:
    IoStorageAccess m_io;
};

// Reads every photo as the lines the test set.
class PresetRecognizer final : public TextRecognizer
{
public:
    explicit PresetRecognizer(const QStringList& lines) : m_lines(lines) {}
    RecognisedBlocks recognise(const QString&) override { return {m_lines}; }

private:
    const QStringList& m_lines;
};

// A temporary profile with the library, the device library over TreeAccess and a files controller.
class FilesFixture : public ::testing::Test
{
protected:
    // A real folder below the temporary tree holding the given files, each with its name as text.
    QString folderWith(const QString& name, const QStringList& files)
    {
        const QString path = m_root.filePath(name);
        QDir().mkpath(path);
        for (const QString& file : files)
            writeFile(path + u'/' + file, (u"Le texte de "_qs + file).toUtf8());
        return path;
    }

    // Stores a folder as granted now (a millisecond after the one before), never scanned as
    // adding it would before its first scan, or scanned that long ago.
    StorageFolder grant(const QString& path, std::optional<qint64> scannedMsAgo = {}, bool available = true)
    {
        m_clock.advance(1);
        StorageFolder folder;
        folder.treeUri = path;
        folder.documentId = path;
        folder.name = IoStorageAccess::displayName(path);
        folder.grantedAt = m_clock.now();
        if (scannedMsAgo)
            folder.scannedAt = m_clock.now().addMSecs(-*scannedMsAgo);
        folder.isAvailable = available;
        DeviceFileDao(*m_database).upsertFolder(folder);
        return folder;
    }

    // The indexed file of that name.
    DeviceFile indexedFile(const QString& name)
    {
        FileQuery query;
        query.search = name;
        const QList<DeviceFile> found = m_files.files(query);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.value(0);
    }

    QTemporaryDir m_root;
    FakeFileDialogs m_dialogs;
    VirtualClock m_clock;
    FileStore m_store = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = openDatabase();
    std::unique_ptr<TreeAccess> m_ownedAccess = std::make_unique<TreeAccess>(m_dialogs);
    TreeAccess& m_access = *m_ownedAccess;
    LibraryRepository m_library{*m_database, m_store, FilePickerService(m_dialogs), m_clock};
    QStringList m_recognised{u"Texte d’une photo."_qs};
    OcrService m_ocr{[this] { return std::make_unique<PresetRecognizer>(m_recognised); }};
    DeviceLibraryRepository m_repository{*m_database, std::move(m_ownedAccess), m_store, m_library, m_ocr, m_clock};
    FilesController m_files{m_repository, m_clock};
};

} // namespace lirafon::test
