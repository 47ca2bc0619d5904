/*
 * Takes a file dialog's answer through to a checked PickedFile. The name and the reported size are
 * tested before a worker reads the bytes, and the bytes then pass ImportGate again, so a file is
 * refused as early as what is known of it allows.
 */
#include "data/services/file_picker_service.h"

#include "core/errors/app_failure.h"
#include "core/utils/background_work.h"
#include "data/services/import_gate.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>

namespace lirafon {

QCoro::Task<PickedFile> FilePickerService::pick()
{
    const QString title = u"Choisir un document à écouter"_qs;
    const QStringList extensions = DocumentFormats::pickableExtensions();
    std::optional<QString> path;
    try {
        QCoro::Task<std::optional<QString>> choosing = m_dialogs.chooseFile(title, extensions);
        path = co_await std::move(choosing);
    } catch (const std::exception&) {
        throw AppFailure::of(FailureKind::unreadable, std::current_exception());
    }
    if (!path)
        throw AppFailure::of(FailureKind::cancelled);

    const QFileInfo info(*path);
    // Called only for its exception: an unsupported extension is refused before a byte is read.
    ImportGate::formatOfName(info.fileName());
    if (info.size() > ImportGate::maxBytes)
        throw AppFailure::of(FailureKind::tooLarge);

    // Up to 40 MiB from a disk that may be slow.
    QFuture<QByteArray> reading =
        BackgroundWork::onWorker([chosen = *path] { return ImportGate::readLimited(chosen); });
    const QByteArray bytes = co_await reading;
    // A device file can report size 0 and still yield bytes. readLimited has refused an empty read
    // by now, so the size is above 0.
    const qint64 size = info.size() > 0 ? info.size() : bytes.size();
    co_return PickedFile{info.fileName(), bytes, size, ImportGate::formatOf(info.fileName(), bytes)};
}

} // namespace lirafon
