/*
 * Turns a signal to the dialog host and its later reply into one awaitable call. A request checks
 * that it can be answered, emits its signal and suspends; answer and cancel both resume it through
 * the answered signal.
 */
#include "features/shell/dialog_broker.h"

#include <QCoroSignal>
#include <QMetaMethod>
#include <QUrl>
#include <stdexcept>

namespace lirafon {

QCoro::Task<std::optional<QString>> DialogBroker::chooseFile(QString title, QStringList extensions)
{
    // With no slot connected no reply would come and the caller would wait without end.
    requireHost(QMetaMethod::fromSignal(&DialogBroker::fileRequested));
    const QString filter = u"Documents ("_qs + caseInsensitivePatterns(extensions).join(u' ') + u')';
    emit fileRequested(title, {filter});
    co_return co_await waitForAnswer();
}

QCoro::Task<std::optional<QString>> DialogBroker::chooseFolder(QString title)
{
    requireHost(QMetaMethod::fromSignal(&DialogBroker::folderRequested));
    emit folderRequested(title);
    co_return co_await waitForAnswer();
}

void DialogBroker::requireHost(const QMetaMethod& request) const
{
    if (!m_backendRegistered())
        throw std::runtime_error("the file selection back-end is not registered");
    if (!isSignalConnected(request))
        throw std::runtime_error("no window shows the dialogs");
}

QCoro::Task<std::optional<QString>> DialogBroker::waitForAnswer()
{
    co_return co_await qCoro(this, &DialogBroker::answered);
}

void DialogBroker::answer(const QUrl& chosen)
{
    const QString path = chosen.isLocalFile() ? chosen.toLocalFile() : chosen.toString();
    emit answered(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
}

void DialogBroker::cancel()
{
    emit answered(std::nullopt);
}

} // namespace lirafon
