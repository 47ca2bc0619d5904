#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <optional>

namespace lirafon::test {

// Runs a task to its end in a local event loop and returns its result or rethrows its error.
// (QCoro::waitFor never returns when the awaited task throws.)
template <typename T>
T runTask(QCoro::Task<T> task)
{
    std::exception_ptr error;
    std::optional<T> result;
    auto wrapper = [](QCoro::Task<T> inner, std::exception_ptr& failure, std::optional<T>& value) -> QCoro::Task<> {
        try {
            value.emplace(co_await std::move(inner));
        } catch (...) {
            failure = std::current_exception();
        }
    };
    QCoro::waitFor(wrapper(std::move(task), error, result));
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void runTask(QCoro::Task<> task)
{
    std::exception_ptr error;
    auto wrapper = [](QCoro::Task<> inner, std::exception_ptr& failure) -> QCoro::Task<> {
        try {
            co_await std::move(inner);
        } catch (...) {
            failure = std::current_exception();
        }
    };
    QCoro::waitFor(wrapper(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}

} // namespace lirafon::test
