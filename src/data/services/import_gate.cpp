/*
 * Decides whether a file may be imported and as what format. The extension and the byte count are
 * tested separately, and formatOf runs both tests before it lets the content overrule the name.
 * Reading from disk applies the same size rule, and refusals leave as AppFailure.
 */
#include "data/services/import_gate.h"

#include "core/errors/app_failure.h"
#include "core/utils/file_names.h"

#include <QFile>
#include <stdexcept>

namespace lirafon::ImportGate {

namespace {

std::exception_ptr fileError(const QFile& file)
{
    return std::make_exception_ptr(std::runtime_error(file.errorString().toStdString()));
}

} // namespace

DocumentFormat formatOfName(const QString& fileName)
{
    const QString extension = FileNames::extension(fileName);
    const std::optional<DocumentFormat> format = DocumentFormats::fromExtension(extension);
    if (!format)
        throw AppFailure::unsupportedFormat(extension);
    return *format;
}

DocumentFormat formatOf(const QString& fileName, const QByteArray& bytes)
{
    // Runs first, so an unknown extension is refused even when the content would be recognised.
    const DocumentFormat byName = formatOfName(fileName);
    checkSize(bytes);
    return DocumentFormats::sniff(bytes).value_or(byName);
}

void checkSize(const QByteArray& bytes)
{
    if (bytes.size() > maxBytes)
        throw AppFailure::of(FailureKind::tooLarge);
    if (bytes.isEmpty())
        throw AppFailure::of(FailureKind::emptyDocument);
}

QByteArray readLimited(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppFailure::of(FailureKind::unreadable, fileError(file));
    // One byte more than the limit tells a file that grew since its size was read.
    const QByteArray bytes = file.read(maxBytes + 1);
    // Must come before checkSize: a read that fails can return few or no bytes, which would pass
    // as a shorter document or be reported as an empty one.
    if (file.error() != QFileDevice::NoError)
        throw AppFailure::of(FailureKind::unreadable, fileError(file));
    checkSize(bytes);
    return bytes;
}

} // namespace lirafon::ImportGate
