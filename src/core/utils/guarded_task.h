#pragma once

#include <QCoro/QCoroTask>
#include <functional>

namespace lirafon {

// The one error boundary between Qt (QML calls, timers, signals) and our asynchronous steps.
// No exception may unwind into Qt, so anything that escapes the step ends it quietly, and the
// application keeps the state that the steps before the error left.
QCoro::Task<> runGuarded(std::function<QCoro::Task<>()> step);

// The synchronous form, for a slot or callback that does not wait.
void callGuarded(const std::function<void()>& step) noexcept;

} // namespace lirafon
