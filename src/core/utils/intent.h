#pragma once

#include "core/errors/app_failure.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <concepts>
#include <functional>
#include <optional>

namespace lirafon {

// How every controller's intent (a QML call, a timer, a signal) runs its asynchronous steps.
//
//     void LibraryController::toggleFavorite(const QString& id)
//     {
//         startIntent(this, [this, id](Intent intent) { return toggleFavoriteSteps(intent, id); });
//     }
//
// The steps are a member coroutine, so that their arguments live in its frame; a lambda that is
// itself a coroutine would read its captures from a closure that is gone after the first wait.
//
// GCC 12 rules for every coroutine of the project (both are compiler faults, not style):
// - `co_return m_member;` moves out of the member: copy it into a local and return the local.
// - A temporary made inside a `co_await` expression (an argument built in place, the task a call
//   returns) can be destroyed twice: name each argument and each awaited task in a local first.

// Numbers the intents of one kind: once a newer one started, an older one's result is dropped.
class IntentGeneration
{
public:
    quint64 begin() { return ++m_current; }
    bool isCurrent(quint64 number) const { return number == m_current; }
    // Makes every running intent of this kind stale, as a reset or a reload does.
    void invalidate() { ++m_current; }

private:
    quint64 m_current = 0;
};

// Ends an intent without a word; thrown by `Intent::wait`.
struct IntentAbandoned
{};

// What an intent's steps wait through. After each wait the steps go on only while the owner
// still exists and no newer intent of the same generation started; otherwise the intent ends
// there quietly and touches nothing.
class Intent
{
public:
    Intent(QObject* owner, IntentGeneration* generation)
        : m_owner(owner), m_generation(generation), m_number(generation ? generation->begin() : 0)
    {}

    bool isCurrent() const { return m_owner && (!m_generation || m_generation->isCurrent(m_number)); }
    // Ends the intent here unless it is still current.
    void ensureCurrent() const
    {
        if (!isCurrent())
            throw IntentAbandoned{};
    }

    template <typename T>
    QCoro::Task<T> wait(QCoro::Task<T> work) const
    {
        T result = co_await std::move(work);
        ensureCurrent();
        co_return result;
    }
    QCoro::Task<> wait(QCoro::Task<> work) const
    {
        co_await std::move(work);
        ensureCurrent();
    }
    template <typename T>
    QCoro::Task<T> wait(QFuture<T> work) const
    {
        if constexpr (std::is_void_v<T>) {
            co_await work;
            ensureCurrent();
        } else {
            T result = co_await work;
            ensureCurrent();
            co_return result;
        }
    }

private:
    QPointer<QObject> m_owner;
    IntentGeneration* m_generation;
    quint64 m_number;
};

// A controller that keeps its last failure for the screens.
template <typename Owner>
concept KeepsFailure = requires(Owner& owner, std::optional<AppFailure> failure)
{
    owner.setFailure(failure);
};

struct IntentOptions
{
    // Results of an older intent of this generation are dropped, and so are its errors.
    IntentGeneration* generation = nullptr;
    // Whether steps that end normally clear the owner's failure.
    bool successClearsFailure = true;
};

namespace detail {

QCoro::Task<> runIntent(Intent intent, std::function<QCoro::Task<>(Intent)> steps,
                        std::function<void(std::optional<AppFailure>)> report, bool successClearsFailure);

} // namespace detail

// Starts an intent of `owner` and returns at its first wait. No exception leaves it: an
// AppFailure becomes the owner's failure, any other error the unknown failure with it as cause;
// an owner that keeps no failure ends the intent quietly instead.
template <typename Owner>
void startIntent(Owner* owner, std::function<QCoro::Task<>(Intent)> steps, IntentOptions options = {})
{
    std::function<void(std::optional<AppFailure>)> report;
    if constexpr (KeepsFailure<Owner>)
        report = [owner](std::optional<AppFailure> failure) { owner->setFailure(std::move(failure)); };
    Intent intent(owner, options.generation);
    detail::runIntent(intent, std::move(steps), std::move(report), options.successClearsFailure);
}

} // namespace lirafon
