#include "quick_driver.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace lirafon::test {

namespace {

bool shown(QQuickItem* item)
{
    return item->isVisible() && item->opacity() > 0;
}

void collect(QQuickItem* root, const QString& objectName, QList<QQuickItem*>& found)
{
    if (!shown(root))
        return;
    if (root->objectName() == objectName)
        found.append(root);
    for (QQuickItem* child : root->childItems())
        collect(child, objectName, found);
}

QQuickItem* firstWithText(QQuickItem* root, const QString& text)
{
    if (!shown(root))
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = firstWithText(child, text))
            return found;
    }
    return nullptr;
}

bool stackBusy(QQuickItem* item)
{
    if (item->inherits("QQuickStackView") && item->property("busy").toBool())
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), stackBusy);
}

// A popup shows its popup item in the window's overlay; between `visible` and `opened` it is in
// its enter or exit transition.
bool popupMoving(QQuickItem* contentItem)
{
    for (QQuickItem* layer : contentItem->childItems()) {
        for (QQuickItem* popupItem : layer->childItems()) {
            QObject* owner = popupItem->parent();
            if (owner && owner->inherits("QQuickPopup") &&
                owner->property("visible").toBool() != owner->property("opened").toBool())
                return true;
        }
    }
    return false;
}

bool windowsQuiet()
{
    if (QThreadPool::globalInstance()->activeThreadCount() > 0)
        return false;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    return std::none_of(windows.begin(), windows.end(), [](QWindow* window) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        return quick && quick->isVisible() && (stackBusy(quick->contentItem()) || popupMoving(quick->contentItem()));
    });
}

} // namespace

QQuickItem* QuickDriver::findIn(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> found;
    collect(root, objectName, found);
    return found.isEmpty() ? nullptr : found.first();
}

QQuickItem* QuickDriver::find(const QString& objectName) const
{
    return findIn(m_window->contentItem(), objectName);
}

QList<QQuickItem*> QuickDriver::findAll(const QString& objectName) const
{
    QList<QQuickItem*> found;
    collect(m_window->contentItem(), objectName, found);
    return found;
}

std::optional<QString> QuickDriver::acceptFileDialog(const QString& path) const
{
    for (QObject* object : m_window->findChildren<QObject*>()) {
        if (object->inherits("QQuickFileDialogImpl")) {
            object->setProperty("selectedFile", QUrl::fromLocalFile(path));
            const QString title = object->property("title").toString();
            QMetaObject::invokeMethod(object, "accept");
            return title;
        }
    }
    return std::nullopt;
}

QQuickItem* QuickDriver::findByText(const QString& text) const
{
    return firstWithText(m_window->contentItem(), text);
}

QObject* QuickDriver::findPopup(const QString& objectName) const
{
    // A popup is no item: what it shows is its popup item, a child item of the window's overlay,
    // whose owner the popup is.
    for (QQuickItem* item : m_window->contentItem()->childItems()) {
        for (QQuickItem* shownItem : item->childItems()) {
            QObject* owner = shownItem->parent();
            if (shown(shownItem) && owner && owner->objectName() == objectName)
                return owner;
        }
    }
    return nullptr;
}

QString QuickDriver::text(const QString& objectName) const
{
    QQuickItem* item = find(objectName);
    return item ? item->property("text").toString() : QString();
}

void QuickDriver::click(QQuickItem* item) const
{
    if (!item) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    // As a user would, it waits for a page coming in: a stack in a transition takes no click.
    EXPECT_TRUE(waitForStacks()) << "a stack stays in its transition";
    clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void QuickDriver::clickAt(QPointF point) const
{
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

void QuickDriver::drag(QQuickItem* item, qreal dx) const
{
    if (!item) {
        ADD_FAILURE() << "nothing to drag";
        return;
    }
    const QPointF start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, start.toPoint());
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(m_window, (start + QPointF(dx * i / steps, 0)).toPoint(), 16);
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, (start + QPointF(dx, 0)).toPoint(), 16);
}

void QuickDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(m_window, key, modifiers);
}

void QuickDriver::settle(int ms)
{
    // A sanitized build runs a few times slower: its animations and queued work need as much
    // more time to end.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int slowdown = 3;
#else
    constexpr int slowdown = 1;
#endif
    QTest::qWait(ms * slowdown);
    // A pool job's result and a finished transition each queue work that may start another:
    // quiet means quiet across one more turn of the event loop. There is nothing to check here,
    // so a window that never quiets only makes the wait long.
    const QDeadlineTimer deadline(10000);
    for (int quietTurns = 0; quietTurns < 2 && !deadline.hasExpired();) {
        if (!QTest::qWaitFor(windowsQuiet, int(deadline.remainingTime())))
            return;
        QCoreApplication::processEvents();
        quietTurns = windowsQuiet() ? quietTurns + 1 : 0;
    }
}

bool QuickDriver::waitForStacks() const
{
    return waitFor([this] { return !stackBusy(m_window->contentItem()); });
}

bool QuickDriver::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

} // namespace lirafon::test
