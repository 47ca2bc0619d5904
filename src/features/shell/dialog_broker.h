#pragma once

#include "data/services/file_dialogs.h"

#include <QMetaMethod>
#include <QObject>
#include <functional>

namespace lirafon {

// The system file and folder dialogs, shown by the window's QML dialog host: a request is a
// signal the host answers with `answer` or `cancel`.
class DialogBroker : public QObject, public FileDialogs
{
    Q_OBJECT

public:
    // The platform back-end that the host registers for file selection.
    static constexpr const char16_t* filePluginName = u"file_selector";

    // `backendRegistered` tells, at each request, whether the host registered file selection.
    explicit DialogBroker(std::function<bool()> backendRegistered, QObject* parent = nullptr)
        : QObject(parent), m_backendRegistered(std::move(backendRegistered))
    {}

    // Throw when no window hosts the dialogs.
    QCoro::Task<std::optional<QString>> chooseFile(QString title, QStringList extensions) override;
    QCoro::Task<std::optional<QString>> chooseFolder(QString title) override;

    // The host's answers: a local file URL or path, or nothing chosen.
    Q_INVOKABLE void answer(const QUrl& chosen);
    Q_INVOKABLE void cancel();

signals:
    void fileRequested(const QString& title, const QStringList& nameFilters);
    void folderRequested(const QString& title);
    void answered(const std::optional<QString>& path);

private:
    // Throws unless the back-end is registered and a window hosts the dialogs.
    void requireHost(const QMetaMethod& request) const;
    QCoro::Task<std::optional<QString>> waitForAnswer();

    std::function<bool()> m_backendRegistered;
};

} // namespace lirafon
