#include "support/virtual_clock.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace lirafon::test {

namespace {

// Lets resumed coroutines and queued calls run before time moves on. A queued call may queue
// another (a coroutine awaiting a signal is resumed through a queued call of its own), and one
// pass only delivers what was queued before it began, so a few passes run each chain to its end.
void runQueuedWork()
{
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
}

} // namespace

class VirtualClock::VirtualTimer final : public ClockTimer
{
public:
    explicit VirtualTimer(VirtualClock& clock) : m_clock(&clock) { clock.m_timers.push_back(this); }
    ~VirtualTimer() override
    {
        if (m_clock)
            std::erase(m_clock->m_timers, this);
    }

    void start(qint64 intervalMs) override
    {
        m_interval = std::max<qint64>(0, intervalMs);
        m_deadline = m_clock->m_monotonicMs + m_interval;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    VirtualClock* m_clock;
    qint64 m_interval = 0;
    qint64 m_deadline = 0;
    bool m_active = false;
};

VirtualClock::VirtualClock(QDateTime start) : m_wallStartMs(start.toMSecsSinceEpoch()) {}

VirtualClock::~VirtualClock()
{
    for (VirtualTimer* timer : m_timers)
        timer->m_clock = nullptr;
}

QDateTime VirtualClock::now() const
{
    return QDateTime::fromMSecsSinceEpoch(m_wallStartMs + m_monotonicMs, Qt::LocalTime);
}

qint64 VirtualClock::epochMicros() const
{
    return (m_wallStartMs + m_monotonicMs) * 1000;
}

std::unique_ptr<ClockTimer> VirtualClock::createTimer()
{
    return std::make_unique<VirtualTimer>(*this);
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = m_monotonicMs + ms;
    for (;;) {
        runQueuedWork();
        VirtualTimer* next = nullptr;
        qint64 deadline = std::numeric_limits<qint64>::max();
        for (VirtualTimer* timer : m_timers) {
            if (timer->m_active && timer->m_deadline <= target && timer->m_deadline < deadline) {
                next = timer;
                deadline = timer->m_deadline;
            }
        }
        if (!next)
            break;
        m_monotonicMs = deadline;
        if (next->isSingleShot())
            next->m_active = false;
        else
            next->m_deadline = deadline + std::max<qint64>(1, next->m_interval);
        emit next->timeout();
    }
    m_monotonicMs = target;
    runQueuedWork();
}

} // namespace lirafon::test
