// The process the kill test interrupts: it opens the profile of its XDG folders as the
// application does at start-up, imports one file through LibraryRepository and exits. It says
// "importing" on its standard output when the import starts and "imported <ms>" when it is done.

#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/leftover_cleanup.h"
#include "data/repositories/library_repository.h"
#include "data/services/file_picker_service.h"
#include "support/fake_file_dialogs.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace lirafon;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"lirafon"_qs);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file to import>\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();

    const FileStore store = FileStore::create();
    const std::unique_ptr<AppDatabase> database = AppDatabase::open(store.databasePath());
    LeftoverCleanup::atStartUp(store, *database);
    test::FakeFileDialogs dialogs;
    LibraryRepository library(*database, store, FilePickerService(dialogs), Clock::system());

    std::puts("importing");
    std::fflush(stdout);
    QElapsedTimer elapsed;
    elapsed.start();
    QCoro::Task<ImportOutcome> importing = library.importBytes(bytes, QFileInfo(file).fileName(), bytes.size());
    QCoro::waitFor(std::move(importing));
    std::printf("imported %lld\n", elapsed.elapsed());
    return 0;
}
