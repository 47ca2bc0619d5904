#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <Qt>
#include <functional>
#include <optional>

class QObject;

class QQuickItem;
class QQuickWindow;

namespace lirafon::test {

// Drives the views of a real window as a user would: finds items by object name (popups
// included, they live in the window's overlay) and sends them real mouse and key events.
class QuickDriver
{
public:
    explicit QuickDriver(QQuickWindow* window) : m_window(window) {}

    // The first visible item of that name, or null.
    QQuickItem* find(const QString& objectName) const;
    QList<QQuickItem*> findAll(const QString& objectName) const;
    // The first visible item whose text property reads `text`, for rows that carry no name of
    // their own (an action sheet's entries).
    QQuickItem* findByText(const QString& text) const;
    // The first visible item of that name under `root`.
    static QQuickItem* findIn(QQuickItem* root, const QString& objectName);
    // The open popup (dialog or sheet) of that name, or null.
    QObject* findPopup(const QString& objectName) const;
    // Its text property.
    QString text(const QString& objectName) const;
    // Chooses that file in the window's open file dialog and accepts it, as the user would; gives
    // the dialog's title, or nothing when no file dialog is open.
    std::optional<QString> acceptFileDialog(const QString& path) const;

    // A left click at the item's centre once no stack is in a transition, or at a point of the
    // window.
    void click(QQuickItem* item) const;
    void clickAt(QPointF point) const;
    // Presses at the item's centre, moves by `dx` in steps and releases.
    void drag(QQuickItem* item, qreal dx) const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    // Lets animations and queued work run for a while, then waits until the windows are quiet:
    // no stack or popup in a transition, no job on the shared worker pool.
    static void settle(int ms = 400);
    // Waits until no stack view of the window is in a transition: a busy stack takes no clicks.
    bool waitForStacks() const;
    // Waits until `done` holds. The default time is generous: a sanitized build on a busy machine
    // runs many times slower, and a wait that ends early costs nothing.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 30000);

private:
    QQuickWindow* m_window;
};

} // namespace lirafon::test
