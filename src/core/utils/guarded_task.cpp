#include "core/utils/guarded_task.h"

namespace lirafon {

QCoro::Task<> runGuarded(std::function<QCoro::Task<>()> step)
{
    try {
        co_await step();
    } catch (...) {
        // Ends the operation without a message, as every unexpected error does.
    }
}

void callGuarded(const std::function<void()>& step) noexcept
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace lirafon
