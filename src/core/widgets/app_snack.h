#pragma once

#include "core/widgets/snack_host.h"

#include <QJSValue>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QQuickItem>

namespace lirafon {

// Snacks from QML, as the singleton `AppSnack`:
//     AppSnack.show(item, message, "error", { label: ..., action: () => ... })
// or, after a wait, through a host captured before it:
//     const host = AppSnack.hostOf(item) ... AppSnack.showWith(host, message)
class AppSnack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The snack host of the item's window, made with its view on first use; null when the item
    // is in no window.
    Q_INVOKABLE lirafon::SnackHost* hostOf(QQuickItem* item) const;
    // `tone` is "neutral", "success" or "error"; `action`, when given, is { label, action }.
    Q_INVOKABLE void show(QQuickItem* item, const QString& message, const QString& tone = u"neutral"_qs,
                          const QJSValue& action = QJSValue()) const;
    Q_INVOKABLE void showWith(lirafon::SnackHost* host, const QString& message, const QString& tone = u"neutral"_qs,
                              const QJSValue& action = QJSValue()) const;
};

} // namespace lirafon
