/*
 * Makes Enter and Return act as Space on a window's focused button. When a KeyboardActivation item
 * enters a window, itemChange installs an event filter there unless one exists; the filter belongs
 * to the window and stays even if the item leaves.
 */
#include "core/widgets/keyboard_activation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace lirafon {

namespace {

// Turns Enter and Return on a focused button into Space; one per window, owned by it.
class EnterAsSpace : public QObject
{
public:
    static constexpr const char* name = "lirafonEnterAsSpace";

    explicit EnterAsSpace(QQuickWindow* window) : QObject(window), m_window(window)
    {
        setObjectName(QString::fromLatin1(name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that one is masked out; Ctrl+Enter and the
        // like pass through untouched.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QQuickItem* focused = m_window->activeFocusItem();
        // Tested by class name because the button base class is private to Qt Quick Controls.
        if (!focused || !focused->inherits("QQuickAbstractButton"))
            return false;
        QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, u" "_qs, key->isAutoRepeat());
        // Sent to the item and not to the window, so the new event does not pass through this
        // filter again.
        QCoreApplication::sendEvent(focused, &space);
        return true;
    }

private:
    QQuickWindow* m_window;
};

} // namespace

KeyboardActivation::KeyboardActivation(QQuickItem* parent) : QQuickItem(parent) {}

void KeyboardActivation::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The same change is reported with a null window when the item leaves its scene.
    if (change != ItemSceneChange || !value.window)
        return;
    // The object name marks the filter, so a second item in the window finds it and adds none.
    if (!value.window->findChild<QObject*>(QString::fromLatin1(EnterAsSpace::name), Qt::FindDirectChildrenOnly))
        new EnterAsSpace(value.window);
}

} // namespace lirafon
