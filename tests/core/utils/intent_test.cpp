/*
 * Starts coroutine intents for an owner object on a virtual clock and checks what reaches the
 * owner when they end. load() hands later(), which sleeps and then yields or throws, to
 * intent.wait(), so a result is appended once the clock has been advanced past its delay. Loads
 * that share a generation let a newer one make an older one stale. The clock is passed by
 * reference and must outlive the pending waits.
 */
#include "core/utils/intent.h"
#include "support/virtual_clock.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace lirafon;

namespace {

// An owner that keeps its failure and the results that reached it.
class Owner : public QObject
{
public:
    void setFailure(std::optional<AppFailure> failure)
    {
        this->failure = std::move(failure);
        ++failureReports;
    }

    std::optional<AppFailure> failure;
    int failureReports = 0;
    QList<int> results;
    // Passed by address to the loads of one owner, so a second load supersedes the first while
    // that one still waits.
    IntentGeneration loads;
};

// An owner without a failure property: errors end its intents quietly.
class QuietOwner : public QObject
{
public:
    QList<int> results;
};

enum class Outcome { value, appFailure, otherError };

// Waits `ms` of virtual time, then yields the value or throws.
QCoro::Task<int> later(test::VirtualClock& clock, qint64 ms, int value, Outcome outcome)
{
    // The sleep comes first, so the throws below happen after a wait and not while the intent is
    // being started.
    co_await clock.sleepFor(ms);
    if (outcome == Outcome::appFailure)
        throw AppFailure::of(FailureKind::documentMissing);
    if (outcome == Outcome::otherError)
        throw std::runtime_error("disk on fire");
    co_return value;
}

template <typename O>
void load(O* owner, test::VirtualClock& clock, qint64 ms, int value, Outcome outcome = Outcome::value,
          IntentGeneration* generation = nullptr)
{
    startIntent(owner,
                [owner, &clock, ms, value, outcome](Intent intent) -> QCoro::Task<> {
                    // The captures are copied into this frame before the first wait.
                    return [](Intent intent, O* owner, test::VirtualClock& clock, qint64 ms, int value,
                              Outcome outcome) -> QCoro::Task<> {
                        QCoro::Task<int> work = later(clock, ms, value, outcome);
                        const int result = co_await intent.wait(std::move(work));
                        // The owner is a raw pointer, so this line may run only while it is alive;
                        // in the deleted-owner cases the coroutine has to end at the wait above.
                        owner->results.append(result);
                    }(intent, owner, clock, ms, value, outcome);
                },
                {generation});
}

} // namespace

TEST(Intent, EndsAsTheOwnerAndTheGenerationAllow)
{
    struct Case
    {
        const char* name;
        Outcome outcome;
        bool deleteOwnerDuringWait;
        bool newerIntentMeanwhile;
        bool startWithFailure;
        QList<int> results;
        std::optional<FailureKind> failure;
    };
    const Case cases[] = {
        {"success lands and clears the failure", Outcome::value, false, false, true, {7}, std::nullopt},
        {"an AppFailure is kept", Outcome::appFailure, false, false, false, {}, FailureKind::documentMissing},
        {"another error is the unknown failure", Outcome::otherError, false, false, false, {}, FailureKind::unknown},
        {"a stale result is dropped", Outcome::value, false, true, false, {9}, std::nullopt},
        {"a stale failure is dropped", Outcome::appFailure, false, true, false, {9}, std::nullopt},
        {"a deleted owner is left alone", Outcome::value, true, false, false, {}, std::nullopt},
        {"a deleted owner hears no failure", Outcome::appFailure, true, false, false, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::VirtualClock clock;
        auto owner = std::make_unique<Owner>();
        if (c.startWithFailure)
            owner->failure = AppFailure::of(FailureKind::corrupted);
        load(owner.get(), clock, 100, 7, c.outcome, &owner->loads);
        if (c.newerIntentMeanwhile)
            load(owner.get(), clock, 200, 9, Outcome::value, &owner->loads);
        // 50 ms is short of both delays, 100 and 200, so nothing may have landed yet; the later
        // 500 ms passes both, which lets the stale load finish as well.
        clock.advance(50);
        EXPECT_TRUE(owner->results.isEmpty());
        if (c.deleteOwnerDuringWait)
            owner.reset();
        clock.advance(500);
        // No owner is left to compare; these cases check that the clock can run past the delay
        // after the deletion.
        if (!owner)
            continue;
        EXPECT_EQ(owner->results, c.results);
        EXPECT_EQ(owner->failure ? std::optional(owner->failure->kind()) : std::nullopt, c.failure);
        if (c.outcome == Outcome::otherError) {
            EXPECT_TRUE(owner->failure && owner->failure->cause());
        }
    }
}

TEST(Intent, AnOwnerWithoutAFailureEndsErrorsQuietly)
{
    test::VirtualClock clock;
    QuietOwner owner;
    load(&owner, clock, 10, 1, Outcome::otherError);
    load(&owner, clock, 10, 2, Outcome::appFailure);
    load(&owner, clock, 10, 3);
    clock.advance(20);
    // Values 1 and 2 belong to the loads that throw, so 3 is the one result, and the errors before
    // it did not stop it.
    EXPECT_EQ(owner.results, QList<int>{3});
}

TEST(Intent, AnErrorBeforeTheFirstWaitIsReportedToo)
{
    Owner owner;
    // Without a co_ keyword this lambda is a plain function: the exception leaves the call itself
    // before any Task exists, so startIntent() has to catch it there.
    startIntent(&owner, [](Intent) -> QCoro::Task<> { throw AppFailure::of(FailureKind::tooLarge); });
    ASSERT_TRUE(owner.failure);
    EXPECT_EQ(owner.failure->kind(), FailureKind::tooLarge);
}
