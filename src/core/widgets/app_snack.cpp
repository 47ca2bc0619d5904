/*
 * Finds or makes the snack host of an item's window and hands messages from QML to it. The host is
 * a direct child of its window, which is how later calls find it again, so no state is kept here.
 * show is hostOf followed by showWith, and without a host the message is dropped.
 */
#include "core/widgets/app_snack.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

namespace lirafon {

namespace {

const QUrl snackViewUrl(u"qrc:/qt/qml/Lirafon/core/widgets/SnackBar.qml"_qs);

// The view that shows the window's snack above its content (popups stay above it).
void createView(SnackHost* host, QQuickWindow* window, QQmlEngine* engine)
{
    QQmlComponent component(engine, snackViewUrl);
    QObject* object = component.createWithInitialProperties({{u"host"_qs, QVariant::fromValue(host)}});
    auto* view = qobject_cast<QQuickItem*>(object);
    // Null when creation failed or when the object is no item; the delete covers both, as deleting
    // null does nothing.
    if (!view) {
        qmlWarning(window) << component.errorString();
        delete object;
        return;
    }
    // Owned by the content, which the window deletes before its own children such as the host.
    view->setParent(window->contentItem());
    // The visual parent is separate from the owner: without it the view would belong to no scene
    // and not be drawn.
    view->setParentItem(window->contentItem());
}

} // namespace

SnackHost* AppSnack::hostOf(QQuickItem* item) const
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window)
        return nullptr;
    if (auto* host = window->findChild<SnackHost*>(QString(), Qt::FindDirectChildrenOnly))
        return host;
    auto* host = new SnackHost(Clock::system(), window);
    QQmlEngine::setObjectOwnership(host, QQmlEngine::CppOwnership);
    // Reached only for a new host, so a window gets at most one view from here.
    if (QQmlEngine* engine = qmlEngine(item))
        createView(host, window, engine);
    return host;
}

void AppSnack::show(QQuickItem* item, const QString& message, const QString& tone, const QJSValue& action) const
{
    showWith(hostOf(item), message, tone, action);
}

void AppSnack::showWith(SnackHost* host, const QString& message, const QString& tone, const QJSValue& action) const
{
    if (!host)
        return;
    std::optional<SnackAction> snackAction;
    // The default argument is undefined, which is no object, so the snack then carries no action.
    if (action.isObject()) {
        // Copied into the closure, since the action may run long after this call has returned.
        QJSValue run = action.property(u"action"_qs);
        snackAction = SnackAction{action.property(u"label"_qs).toString(), [run]() mutable {
                                      if (run.isCallable())
                                          run.call();
                                  }};
    }
    host->show(message, enumFromName<SnackTone>(QStringView(tone), SnackTone::neutral), std::move(snackAction));
}

} // namespace lirafon
