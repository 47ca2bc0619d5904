#pragma once

#include "data/services/file_dialogs.h"

#include <stdexcept>

namespace lirafon::test {

// A file dialog that answers with a preset path (or closes, or throws) and remembers what it
// was asked.
class FakeFileDialogs final : public FileDialogs
{
public:
    QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override
    {
        lastTitle = title;
        lastExtensions = extensions;
        if (fail)
            throw std::runtime_error("no portal");
        // A copy: GCC 12 moves from a member named in co_return.
        std::optional<QString> chosen = answer;
        co_return chosen;
    }
    QCoro::Task<std::optional<QString>> chooseFolder(QString) override { co_return std::nullopt; }

    std::optional<QString> answer;
    bool fail = false;
    QString lastTitle;
    QStringList lastExtensions;
};

} // namespace lirafon::test
