#pragma once

#include "domain/entities/duration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace lirafon {

class Clock;
class ClockTimer;

// Pauses the reading after a chosen time or at the end of the current chapter. Owned by the
// player, which re-publishes each of its changes and tells it about chapter changes.
class SleepTimer : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // "none", "after" (a countdown) or "chapterEnd".
    Q_PROPERTY(QString mode READ modeName NOTIFY changed)
    // The countdown's recorded length: the one chosen, or after an extension what was left then;
    // 0 without a countdown. The sleep sheet selects the chip of that length.
    Q_PROPERTY(double durationMs READ durationMs NOTIFY changed)
    // Time left of a running countdown; 0 otherwise.
    Q_PROPERTY(double remainingMs READ remainingMs NOTIFY changed)

public:
    enum class Mode { none, after, chapterEnd };

    // `onElapsed` runs when the timer fires (the player pauses).
    SleepTimer(Clock& clock, std::function<void()> onElapsed, QObject* parent = nullptr);
    ~SleepTimer() override;

    Mode mode() const { return m_mode; }
    // The countdown's recorded length, while one runs.
    std::optional<Duration> duration() const;
    // Time left while a countdown runs.
    std::optional<Duration> remaining() const;

    // Starts (or restarts) a countdown of `d`.
    void startAfter(Duration d);
    Q_INVOKABLE void startAfterMinutes(int minutes);
    Q_INVOKABLE void startAtChapterEnd();
    // Five minutes more on a running countdown; nothing otherwise.
    Q_INVOKABLE void extend();
    // Clears any timer; without one nothing happens and nothing is notified.
    Q_INVOKABLE void cancel();
    // Word progress entered another chapter: fires in the end-of-chapter mode.
    void onChapterChanged();
    // Stops ticking and notifies nobody any more.
    void dispose();

    QString modeName() const;
    qint64 durationMs() const;
    qint64 remainingMs() const;

signals:
    void changed();

private:
    void tick();
    void fire();
    void cancelTicker();
    void notify();

    std::function<void()> m_onElapsed;
    // Ticks every second while a countdown runs.
    std::unique_ptr<ClockTimer> m_ticker;
    Mode m_mode = Mode::none;
    Duration m_duration{0};
    Duration m_remaining{0};
    bool m_disposed = false;
};

} // namespace lirafon
