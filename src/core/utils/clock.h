#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <memory>

namespace lirafon {

// A timer driven by a Clock: the system clock uses a QTimer, the virtual clock of the tests
// fires it when virtual time passes its deadline.
class ClockTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ClockTimer() override;

    virtual void start(qint64 intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }

signals:
    void timeout();

private:
    bool m_singleShot = false;
};

// Wall-clock time, monotonic time and timers, injected wherever time matters so that timers,
// sessions, schedules and streaks can be tested in virtual time.
class Clock
{
public:
    virtual ~Clock();

    // The current local time.
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that never goes backwards; only differences mean anything.
    virtual qint64 monotonicMs() const = 0;
    // Microseconds since the epoch; by default the wall time at millisecond resolution.
    virtual qint64 epochMicros() const { return now().toMSecsSinceEpoch() * 1000; }
    virtual std::unique_ptr<ClockTimer> createTimer() = 0;

    // Resumes after the interval. The caller guards anything it touches afterwards.
    QCoro::Task<> sleepFor(qint64 ms);

    // The process-wide system clock.
    static Clock& system();
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    qint64 epochMicros() const override;
    std::unique_ptr<ClockTimer> createTimer() override;
};

} // namespace lirafon
