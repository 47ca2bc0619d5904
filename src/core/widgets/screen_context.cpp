/*
 * Captures what a screen's operation needs for reporting, then shows messages and failures without
 * touching the screen again. The host is held by a QPointer, which turns null when the host is
 * destroyed; from then on messages are dropped.
 */
#include "core/widgets/screen_context.h"

#include "core/widgets/app_snack.h"
#include "core/widgets/strings_bridge.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace lirafon {

ScreenContext ScreenContext::of(QQuickItem* screen)
{
    ScreenContext context;
    // A temporary will do: hostOf looks the host up in the window, so it finds the one QML uses.
    const AppSnack snack;
    context.snacks = snack.hostOf(screen);
    if (QQmlEngine* engine = screen ? qmlEngine(screen) : nullptr) {
        if (auto* strings = engine->singletonInstance<StringsBridge*>(qmlTypeId("Lirafon", 1, 0, "Strings")))
            context.strings = strings->strings();
    }
    return context;
}

void ScreenContext::showMessage(const QString& text) const
{
    if (snacks)
        snacks->show(text, SnackTone::neutral);
}

void ScreenContext::showError(const QString& text) const
{
    if (snacks)
        snacks->show(text, SnackTone::error);
}

bool ScreenContext::succeeds(const std::function<void()>& step) const
{
    try {
        step();
        return true;
    } catch (...) {
        showFailure(AppFailure::fromException(std::current_exception()));
        return false;
    }
}

} // namespace lirafon
