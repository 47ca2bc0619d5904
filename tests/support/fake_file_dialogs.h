#pragma once

#include "data/services/file_dialogs.h"

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <memory>
#include <stdexcept>

namespace lirafon::test {

// File and folder dialogs that answer with a preset path (or close, or throw) and remember what
// they were asked. A held dialog stays open until it is released, so that a test can act while
// an operation waits on it.
class FakeFileDialogs final : public FileDialogs
{
public:
    QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override
    {
        lastTitle = title;
        lastExtensions = extensions;
        QCoro::Task<> held = whileHeld();
        co_await std::move(held);
        if (fail)
            throw std::runtime_error("no portal");
        // A copy: GCC 12 moves from a member named in co_return.
        std::optional<QString> chosen = answer;
        co_return chosen;
    }
    QCoro::Task<std::optional<QString>> chooseFolder(QString title) override
    {
        lastTitle = title;
        QCoro::Task<> held = whileHeld();
        co_await std::move(held);
        if (fail)
            throw std::runtime_error("no portal");
        std::optional<QString> chosen = folderAnswer;
        co_return chosen;
    }

    // The next dialogs stay open until release().
    void hold()
    {
        m_gate = std::make_shared<QPromise<void>>();
        m_gate->start();
    }
    // The held dialogs answer (on the next turn of the event loop).
    void release()
    {
        if (m_gate)
            m_gate->finish();
        m_gate.reset();
    }

    std::optional<QString> answer;
    std::optional<QString> folderAnswer;
    bool fail = false;
    QString lastTitle;
    QStringList lastExtensions;

private:
    QCoro::Task<> whileHeld()
    {
        // The dialog keeps its own gate, so a release before it ends is never missed.
        const std::shared_ptr<QPromise<void>> gate = m_gate;
        if (!gate)
            co_return;
        QFuture<void> released = gate->future();
        co_await released;
    }

    std::shared_ptr<QPromise<void>> m_gate;
};

} // namespace lirafon::test
