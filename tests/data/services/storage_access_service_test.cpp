/*
 * Checks folder listing, copying and folder grants on real temporary folders, with only the
 * dialogs faked. Listing shows folders and regular files and copying refuses a pipe, both going by
 * the type on disk whatever the name says. A chosen folder goes from the dialog through
 * requestFolder to a grant, whose resolved path then serves for children and grantedFolders.
 * Failures are compared by kind, and one test also looks at the cause behind the kind.
 */
#include "core/errors/app_failure.h"
#include "data/services/storage_access_service.h"
#include "support/failure_kind_of.h"
#include "support/fake_file_dialogs.h"
#include "support/file_helpers.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lirafon;

namespace {

using test::failureKindOf;
using test::writeFile;

} // namespace

TEST(IoStorageAccess, ListsFoldersAndRegularFilesButNoLinksOrPipes)
{
    QTemporaryDir root;
    QTemporaryDir outside;
    const QDir dir(root.path());
    dir.mkdir(u"Cours"_qs);
    writeFile(dir.filePath(u"livre.txt"_qs), "abc");
    writeFile(QDir(outside.path()).filePath(u"secret.txt"_qs), "x");
    ASSERT_EQ(::symlink(outside.path().toUtf8().constData(), dir.filePath(u"lien"_qs).toUtf8().constData()), 0);
    ASSERT_EQ(::symlink(dir.filePath(u"livre.txt"_qs).toUtf8().constData(),
                        dir.filePath(u"lien.txt"_qs).toUtf8().constData()),
              0);
    // The name ends in .txt like an ordinary text, so only the file type can keep it out.
    ASSERT_EQ(::mkfifo(dir.filePath(u"x.txt"_qs).toUtf8().constData(), 0600), 0);
    // A Latin-1 name, which is not valid UTF-8.
    const QByteArray latin1Name = QFile::encodeName(dir.path()) + "/caf\xE9.txt";
    // The path stays in bytes because a QString could not carry the lone E9 byte through its
    // encoding. The listing is expected to leave this file out.
    const int fd = ::open(latin1Name.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);

    test::FakeFileDialogs dialogs;
    IoStorageAccess access(dialogs);
    QList<StorageEntry> entries = access.children(root.path());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, u"Cours"_qs);
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, u"livre.txt"_qs);
    EXPECT_EQ(entries[1].size, 3);
    EXPECT_EQ(entries[1].path, dir.filePath(u"livre.txt"_qs));
    EXPECT_TRUE(entries[1].modified.isValid());

    EXPECT_EQ(failureKindOf([&] { access.children(dir.filePath(u"absent"_qs)); }), FailureKind::folderUnavailable);
    EXPECT_EQ(failureKindOf([&] { access.children(dir.filePath(u"livre.txt"_qs)); }), FailureKind::folderUnavailable);
    EXPECT_EQ(failureKindOf([&] { access.children(dir.filePath(u"lien"_qs)); }), FailureKind::folderUnavailable);
    // An absent folder and a link are dropped from the list here, where children raises
    // folderUnavailable for them.
    EXPECT_EQ(access.grantedFolders({root.path(), dir.filePath(u"absent"_qs), dir.filePath(u"lien"_qs)}),
              QStringList{root.path()});
}

TEST(IoStorageAccess, CopiesAtMostOneBytePastTheLimit)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    writeFile(dir.filePath(u"gros.txt"_qs), QByteArray(5000, 'a'));
    test::FakeFileDialogs dialogs;
    IoStorageAccess access(dialogs);

    EXPECT_EQ(access.copyTo(dir.filePath(u"copie"_qs), dir.filePath(u"gros.txt"_qs), 10'000), 5000);
    EXPECT_EQ(QFileInfo(dir.filePath(u"copie"_qs)).size(), 5000);
    // One byte beyond the limit is enough to show the caller that the source is larger: with a
    // limit of 1000, 1001 of the 5000 bytes are copied.
    EXPECT_EQ(access.copyTo(dir.filePath(u"copie"_qs), dir.filePath(u"gros.txt"_qs), 1000), 1001);
    EXPECT_EQ(failureKindOf([&] { access.copyTo(dir.filePath(u"c2"_qs), dir.filePath(u"absent.txt"_qs), 10); }),
              FailureKind::fileGone);
    ASSERT_EQ(::mkfifo(dir.filePath(u"pipe.txt"_qs).toUtf8().constData(), 0600), 0);
    // Opening a pipe that nobody writes to could block, so it has to be refused, with the same
    // kind as a missing source.
    EXPECT_EQ(failureKindOf([&] { access.copyTo(dir.filePath(u"c3"_qs), dir.filePath(u"pipe.txt"_qs), 10); }),
              FailureKind::fileGone);
    EXPECT_EQ(IoStorageAccess::displayName(u"/home/ana/Livres"_qs), u"Livres"_qs);
    // The root has no last component, so its whole path serves as the name.
    EXPECT_EQ(IoStorageAccess::displayName(u"/"_qs), u"/"_qs);
}

// A Documents folder that is a link to another disk: granted by its real path, so that it can
// be listed, while links inside it are still never followed.
TEST(IoStorageAccess, AChosenFolderThatIsALinkIsGrantedByItsRealPath)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    dir.mkpath(u"disque/Documents"_qs);
    writeFile(dir.filePath(u"disque/Documents/livre.txt"_qs), "abc");
    ASSERT_EQ(::symlink(dir.filePath(u"disque/Documents"_qs).toUtf8().constData(),
                        dir.filePath(u"Documents"_qs).toUtf8().constData()),
              0);
    // This link points to the parent of the folder that holds it, so following it would lead round
    // in a circle.
    ASSERT_EQ(::symlink(dir.filePath(u"disque"_qs).toUtf8().constData(),
                        dir.filePath(u"disque/Documents/lien"_qs).toUtf8().constData()),
              0);

    test::FakeFileDialogs dialogs;
    dialogs.folderAnswer = dir.filePath(u"Documents"_qs);
    IoStorageAccess access(dialogs);
    const std::optional<StorageGrant> grant = test::runTask(access.requestFolder());
    ASSERT_TRUE(grant);
    // The temporary folder may itself lie below a link, so the expected path is resolved as well.
    const QString real = QFileInfo(dir.filePath(u"disque/Documents"_qs)).canonicalFilePath();
    EXPECT_EQ(grant->treeUri, real);
    EXPECT_EQ(grant->documentId, real);
    EXPECT_EQ(grant->name, u"Documents"_qs);
    const QList<StorageEntry> entries = access.children(grant->documentId);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, u"livre.txt"_qs);
    EXPECT_EQ(access.grantedFolders({grant->treeUri}), QStringList{real});

    // A link where a granted folder was is refused with a cause that says so.
    std::exception_ptr cause;
    EXPECT_EQ(failureKindOf([&] { access.children(dir.filePath(u"Documents"_qs)); }, &cause),
              FailureKind::folderUnavailable);
    try {
        std::rethrow_exception(cause);
    } catch (const std::system_error& error) {
        // folderUnavailable also stands for an absent folder, so it takes the error code to say
        // that the path was no folder. An exception of another type would leave the test body and
        // fail it.
        EXPECT_EQ(error.code(), std::errc::not_a_directory);
    }
}
