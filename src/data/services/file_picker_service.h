#pragma once

#include "data/models/document_format.h"
#include "data/services/file_dialogs.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace lirafon {

// The file the user chose to import.
struct PickedFile
{
    // The file name with its extension.
    QString name;
    QByteArray bytes;
    // What the file system reports, or the bytes read when it reports nothing.
    qint64 size = 0;
    // By content when sniffing recognises it, else by extension.
    DocumentFormat format = DocumentFormat::plainText;
};

// The largest file or device file that is imported: 40 MiB.
inline constexpr qint64 maxImportBytes = 41'943'040;

// Lets the user pick one document to import.
class FilePickerService
{
public:
    explicit FilePickerService(FileDialogs& dialogs) : m_dialogs(dialogs) {}

    // Throws AppFailure cancelled, unreadable, unsupportedFormat, tooLarge or emptyDocument.
    QCoro::Task<PickedFile> pick();

    // Reads a whole file of at most maxImportBytes: tooLarge above it (a larger file stops
    // being read one byte past the limit), emptyDocument when empty, unreadable when it fails.
    static QByteArray readLimited(const QString& path);

    // The format of an imported file's extension (without its dot, any letter case);
    // AppFailure unsupportedFormat of the lower-case extension when no format has it.
    static DocumentFormat formatOfExtension(const QString& extension);
    // AppFailure tooLarge above maxImportBytes, emptyDocument when there are no bytes.
    static void checkImportSize(const QByteArray& bytes);

private:
    FileDialogs& m_dialogs;
};

} // namespace lirafon
