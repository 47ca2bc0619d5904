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

// Lets the user pick one document to import.
class FilePickerService
{
public:
    explicit FilePickerService(FileDialogs& dialogs) : m_dialogs(dialogs) {}

    // Throws AppFailure cancelled, unreadable, unsupportedFormat, tooLarge or emptyDocument.
    QCoro::Task<PickedFile> pick();

private:
    FileDialogs& m_dialogs;
};

} // namespace lirafon
