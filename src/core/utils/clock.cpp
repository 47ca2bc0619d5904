/*
 * Provides real time and real timers behind the clock interface, plus a coroutine sleep built on
 * whatever timer the clock creates. The sleep therefore follows virtual time when the clock does.
 */
#include "core/utils/clock.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>

namespace lirafon {

ClockTimer::~ClockTimer() = default;
Clock::~Clock() = default;

QCoro::Task<> Clock::sleepFor(qint64 ms)
{
    std::unique_ptr<ClockTimer> timer = createTimer();
    // Set before starting, because the system timer copies this flag to its QTimer only in
    // start().
    timer->setSingleShot(true);
    timer->start(ms);
    // The timer lives in the coroutine's frame, so it stays alive while suspended.
    co_await qCoro(timer.get(), &ClockTimer::timeout);
}

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

namespace {

class SystemTimer final : public ClockTimer
{
public:
    SystemTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
    }

    void start(qint64 intervalMs) override
    {
        m_timer.setSingleShot(isSingleShot());
        m_timer.start(std::chrono::milliseconds(intervalMs));
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

const QElapsedTimer& processTimer()
{
    // Started once, on first use, so later readings share one origin.
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::monotonicMs() const
{
    return processTimer().elapsed();
}

qint64 SystemClock::epochMicros() const
{
    using namespace std::chrono;
    // Read from the system clock directly, since QDateTime stops at milliseconds.
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::unique_ptr<ClockTimer> SystemClock::createTimer()
{
    return std::make_unique<SystemTimer>();
}

} // namespace lirafon
