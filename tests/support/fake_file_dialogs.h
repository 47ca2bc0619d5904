#pragma once

#include "data/services/file_dialogs.h"

#include <stdexcept>

namespace lirafon::test {

// File and folder dialogs that answer with a preset path (or close, or throw) and remember what
// they were asked.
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
    QCoro::Task<std::optional<QString>> chooseFolder(QString title) override
    {
        lastTitle = title;
        if (fail)
            throw std::runtime_error("no portal");
        std::optional<QString> chosen = folderAnswer;
        co_return chosen;
    }

    std::optional<QString> answer;
    std::optional<QString> folderAnswer;
    bool fail = false;
    QString lastTitle;
    QStringList lastExtensions;
};

} // namespace lirafon::test
