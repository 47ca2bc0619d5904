#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <optional>
#include <type_traits>

namespace lirafon::test {

// Runs the task to its end in a nested event loop, like QCoro::waitFor except that an exception
// of the task reaches the caller (QCoro 0.8 loses it and waits for ever).
template <typename T>
T waitForTask(QCoro::Task<T>& task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor([&]() -> QCoro::Task<> {
            try {
                co_await task;
            } catch (...) {
                error = std::current_exception();
            }
        }());
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> result;
        QCoro::waitFor([&]() -> QCoro::Task<> {
            try {
                result = co_await task;
            } catch (...) {
                error = std::current_exception();
            }
        }());
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

template <typename T>
T waitForTask(QCoro::Task<T>&& task)
{
    return waitForTask(task);
}

} // namespace lirafon::test
