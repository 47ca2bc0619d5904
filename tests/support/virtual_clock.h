#pragma once

#include "core/utils/clock.h"

#include <vector>

namespace lirafon::test {

// A clock whose time moves only when the test advances it; timers fire in deadline order.
class VirtualClock final : public Clock
{
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    ~VirtualClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override { return m_monotonicMs; }
    qint64 epochMicros() const override;
    std::unique_ptr<ClockTimer> createTimer() override;

    // Moves time forward, firing every timer that falls due on the way, each at its deadline.
    void advance(qint64 ms);
    // Sets the wall time (the monotonic time does not move).
    void setNow(const QDateTime& time) { m_wallStartMs = time.toMSecsSinceEpoch() - m_monotonicMs; }

private:
    friend class VirtualTimer;
    class VirtualTimer;

    qint64 m_wallStartMs;
    qint64 m_monotonicMs = 0;
    std::vector<VirtualTimer*> m_timers;
};

} // namespace lirafon::test
