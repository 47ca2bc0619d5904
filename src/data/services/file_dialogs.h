#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

namespace lirafon {

// The system's file and folder dialogs. The window implements it with QtQuick.Dialogs; tests
// answer with fakes.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // One existing file whose extension is one of `extensions` (any letter case); none when
    // the dialog was closed without a choice. May throw when the dialog cannot be shown.
    virtual QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) = 0;
    // One folder; none when closed without a choice.
    virtual QCoro::Task<std::optional<QString>> chooseFolder(QString title) = 0;
};

// "*.[tT][xX][tT]"-style patterns, since name filters match letter case exactly.
QStringList caseInsensitivePatterns(const QStringList& extensions);

} // namespace lirafon
