#include "data/services/file_picker_service.h"

#include "core/errors/app_failure.h"

#include <QFile>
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
    const QString extension = info.fileName().contains(u'.') ? info.fileName().section(u'.', -1) : QString();
    const DocumentFormat byExtension = formatOfExtension(extension);
    if (info.size() > maxImportBytes)
        throw AppFailure::of(FailureKind::tooLarge);

    const QByteArray bytes = readLimited(*path);
    const qint64 size = info.size() > 0 ? info.size() : bytes.size();
    co_return PickedFile{info.fileName(), bytes, size, DocumentFormats::sniff(bytes).value_or(byExtension)};
}

QByteArray FilePickerService::readLimited(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppFailure::of(FailureKind::unreadable,
                             std::make_exception_ptr(std::runtime_error(file.errorString().toStdString())));
    // One byte more than the limit tells a file that grew since its size was read.
    const QByteArray bytes = file.read(maxImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw AppFailure::of(FailureKind::unreadable,
                             std::make_exception_ptr(std::runtime_error(file.errorString().toStdString())));
    checkImportSize(bytes);
    return bytes;
}

DocumentFormat FilePickerService::formatOfExtension(const QString& extension)
{
    const std::optional<DocumentFormat> format = DocumentFormats::fromExtension(extension);
    if (!format)
        throw AppFailure::unsupportedFormat(extension.toLower());
    return *format;
}

void FilePickerService::checkImportSize(const QByteArray& bytes)
{
    if (bytes.size() > maxImportBytes)
        throw AppFailure::of(FailureKind::tooLarge);
    if (bytes.isEmpty())
        throw AppFailure::of(FailureKind::emptyDocument);
}

} // namespace lirafon
