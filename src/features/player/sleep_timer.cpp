/*
 * Runs a sleep countdown in one-second ticks, or waits for a chapter change, and calls the owner's
 * callback when either is due. Both paths end in fire, which clears the state. State changes are
 * announced through notify, which falls silent after dispose.
 */
#include "features/player/sleep_timer.h"

#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"

#include <chrono>

namespace lirafon {

using namespace std::chrono_literals;

namespace {
constexpr Duration tickInterval = 1s;
constexpr Duration extension = 5min;
} // namespace

SleepTimer::SleepTimer(Clock& clock, std::function<void()> onElapsed, QObject* parent)
    : QObject(parent), m_onElapsed(std::move(onElapsed)), m_ticker(clock.createTimer())
{
    connect(m_ticker.get(), &ClockTimer::timeout, this, [this] { callGuarded([this] { tick(); }); });
}

SleepTimer::~SleepTimer() = default;

std::optional<Duration> SleepTimer::duration() const
{
    if (m_mode != Mode::after)
        return std::nullopt;
    return m_duration;
}

std::optional<Duration> SleepTimer::remaining() const
{
    if (m_mode != Mode::after || m_remaining <= Duration::zero())
        return std::nullopt;
    return m_remaining;
}

// A running ticker is stopped first, so a restart begins a full second anew. With a zero or
// negative duration, remaining is empty at once and the first tick fires.
void SleepTimer::startAfter(Duration d)
{
    cancelTicker();
    m_mode = Mode::after;
    m_duration = d;
    m_remaining = d;
    m_ticker->start(std::chrono::duration_cast<std::chrono::milliseconds>(tickInterval).count());
    notify();
}

void SleepTimer::startAfterMinutes(int minutes)
{
    startAfter(std::chrono::minutes(minutes));
}

// From 2 s the first tick leaves 1 s and notifies; the second leaves 0 and fires, which does the
// notifying itself.
void SleepTimer::tick()
{
    m_remaining -= tickInterval;
    if (m_remaining > Duration::zero())
        notify();
    else
        fire();
}

void SleepTimer::fire()
{
    cancelTicker();
    m_mode = Mode::none;
    m_duration = Duration::zero();
    m_remaining = Duration::zero();
    // State is cleared before the callback runs, so the owner already finds the timer off, and a
    // timer it starts from there is not wiped afterwards.
    notify();
    if (m_onElapsed)
        m_onElapsed();
}

void SleepTimer::startAtChapterEnd()
{
    cancelTicker();
    m_mode = Mode::chapterEnd;
    m_duration = Duration::zero();
    m_remaining = Duration::zero();
    notify();
}

void SleepTimer::onChapterChanged()
{
    if (m_mode == Mode::chapterEnd)
        fire();
}

void SleepTimer::extend()
{
    if (m_mode != Mode::after)
        return;
    // With 4 of 10 minutes left, both values become 9 minutes.
    m_remaining += extension;
    // The recorded length becomes what is left, so no chip of the sheet matches any more.
    m_duration = m_remaining;
    notify();
}

void SleepTimer::cancel()
{
    if (m_mode == Mode::none)
        return;
    cancelTicker();
    m_mode = Mode::none;
    m_duration = Duration::zero();
    m_remaining = Duration::zero();
    notify();
}

void SleepTimer::cancelTicker()
{
    m_ticker->stop();
}

void SleepTimer::dispose()
{
    // Mode and times stay as they were; just the ticks and the signal end.
    cancelTicker();
    m_disposed = true;
}

void SleepTimer::notify()
{
    if (!m_disposed)
        emit changed();
}

QString SleepTimer::modeName() const
{
    switch (m_mode) {
    case Mode::after:
        return u"after"_qs;
    case Mode::chapterEnd:
        return u"chapterEnd"_qs;
    case Mode::none:
        break;
    }
    return u"none"_qs;
}

qint64 SleepTimer::durationMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration().value_or(Duration::zero())).count();
}

qint64 SleepTimer::remainingMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(remaining().value_or(Duration::zero())).count();
}

} // namespace lirafon
