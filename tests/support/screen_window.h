#pragma once

#include "core/widgets/screen_context.h"
#include "core/widgets/snack_host.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace lirafon::test {

// A screen item in a window of its own, as an operation started from a screen sees it; the
// window's snack host is made on first use, and stays when the screen item goes.
struct ScreenWindow
{
    ScreenWindow() : screen(std::make_unique<QQuickItem>()) { screen->setParentItem(window.contentItem()); }

    ScreenContext context() { return ScreenContext::of(screen.get()); }
    // Closes the screen; its window and snacks stay.
    void closeScreen() { screen.reset(); }
    SnackHost* snacks() const { return window.findChild<SnackHost*>(QString(), Qt::FindDirectChildrenOnly); }
    bool snackShown() const { return snacks() && snacks()->shown(); }
    QString snackText() const { return snackShown() ? snacks()->message() : QString(); }
    SnackTone snackTone() const { return snackShown() ? snacks()->tone() : SnackTone::neutral; }

    QQuickWindow window;
    std::unique_ptr<QQuickItem> screen;
};

} // namespace lirafon::test
