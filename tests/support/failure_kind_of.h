#pragma once

#include "core/errors/app_failure.h"
#include "support/run_task.h"

#include <functional>
#include <gtest/gtest.h>

namespace lirafon::test {

// The kind of the AppFailure the step throws (and its cause, when asked); fails the running
// test when it throws none.
inline FailureKind failureKindOf(const std::function<void()>& step, std::exception_ptr* cause = nullptr)
{
    try {
        step();
    } catch (const AppFailure& failure) {
        if (cause)
            *cause = failure.cause();
        return failure.kind();
    }
    ADD_FAILURE() << "no AppFailure was thrown";
    return FailureKind::unknown;
}

// The kind of the AppFailure the task ends with, run to its end in a local event loop.
template <typename T>
FailureKind failureKindOf(QCoro::Task<T> task, std::exception_ptr* cause = nullptr)
{
    return failureKindOf([&] { runTask(std::move(task)); }, cause);
}

} // namespace lirafon::test
