#pragma once

#include "core/errors/app_failure.h"
#include "core/i18n/app_strings.h"
#include "core/widgets/snack_host.h"

#include <QPointer>
#include <functional>

class QQuickItem;

namespace lirafon {

// What an operation started from a screen reports through, taken from the screen when the
// operation starts: the snack host of its window, which outlives the screen, and the interface
// texts of the language shown then.
struct ScreenContext
{
    QPointer<SnackHost> snacks;
    AppStrings strings;

    // The context of a screen item; without a window there is no snack host and nothing shows.
    static ScreenContext of(QQuickItem* screen);

    void showMessage(const QString& text) const;
    void showError(const QString& text) const;
    // The error snack of a failure: its title.
    void showFailure(const AppFailure& failure) const { showError(failure.title()); }
    // Runs a step that may throw; its failure (any other error as the unknown failure) shows as
    // the error snack. Whether the step succeeded.
    bool succeeds(const std::function<void()>& step) const;
};

} // namespace lirafon
