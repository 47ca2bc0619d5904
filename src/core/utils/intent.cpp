#include "core/utils/intent.h"

namespace lirafon::detail {

QCoro::Task<> runIntent(Intent intent, std::function<QCoro::Task<>(Intent)> steps,
                        std::function<void(std::optional<AppFailure>)> report, bool successClearsFailure)
{
    std::optional<AppFailure> failure;
    try {
        QCoro::Task<> running = steps(intent);
        co_await std::move(running);
    } catch (const IntentAbandoned&) {
        co_return;
    } catch (...) {
        failure = AppFailure::fromException(std::current_exception());
    }
    // The owner may be gone, or a newer intent may own the outcome by now.
    if (!report || !intent.isCurrent())
        co_return;
    if (failure)
        report(std::move(failure));
    else if (successClearsFailure)
        report(std::nullopt);
}

} // namespace lirafon::detail
