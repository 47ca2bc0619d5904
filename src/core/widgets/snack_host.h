#pragma once

#include "core/utils/clock.h"
#include "core/utils/enum_names.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>
#include <optional>

namespace lirafon {

enum class SnackTone { neutral, success, error };

template <>
struct EnumNames<SnackTone>
{
    static constexpr std::u16string_view values[] = {u"neutral", u"success", u"error"};
};

// The one action a snack can offer.
struct SnackAction
{
    QString label;
    std::function<void()> run;
};

// The snack of one window. It outlives the screens of the window, so an operation that waits can
// report through a host it captured before its screen was closed. At most one snack is shown: a
// new one replaces the current one at once.
class SnackHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A window's snack host comes from AppSnack.hostOf(item).")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // "neutral", "success" or "error".
    Q_PROPERTY(QString tone READ toneName NOTIFY changed)
    // Empty when the snack offers no action.
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    // Counts the snacks shown, so that the view replays its entrance for each.
    Q_PROPERTY(int serial READ serial NOTIFY changed)

public:
    // How long a snack without an action stays.
    static constexpr qint64 displayMs = 4000;

    explicit SnackHost(Clock& clock = Clock::system(), QObject* parent = nullptr);

    // A snack with an action stays until it is acted on, swiped away or replaced.
    void show(const QString& message, SnackTone tone = SnackTone::neutral, std::optional<SnackAction> action = {});
    Q_INVOKABLE void hide();
    // Hides the snack, then runs its action.
    Q_INVOKABLE void act();

    bool shown() const { return m_shown; }
    QString message() const { return m_message; }
    SnackTone tone() const { return m_tone; }
    QString toneName() const { return enumName(m_tone); }
    QString actionLabel() const { return m_action ? m_action->label : QString(); }
    int serial() const { return m_serial; }

signals:
    void changed();

private:
    std::unique_ptr<ClockTimer> m_timer;
    bool m_shown = false;
    QString m_message;
    SnackTone m_tone = SnackTone::neutral;
    std::optional<SnackAction> m_action;
    int m_serial = 0;
};

} // namespace lirafon
