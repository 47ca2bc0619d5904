/*
 * Holds the state of one snack and announces its changes through a single signal. The timer and
 * act() both end a snack through hide(), which does nothing more when none is shown.
 */
#include "core/widgets/snack_host.h"

#include "core/utils/guarded_task.h"

namespace lirafon {

SnackHost::SnackHost(Clock& clock, QObject* parent) : QObject(parent), m_timer(clock.createTimer())
{
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &ClockTimer::timeout, this, [this] { callGuarded([this] { hide(); }); });
}

void SnackHost::show(const QString& message, SnackTone tone, std::optional<SnackAction> action)
{
    // A countdown left by the previous snack would hide this one too early.
    m_timer->stop();
    m_shown = true;
    m_message = message;
    m_tone = tone;
    m_action = std::move(action);
    ++m_serial;
    if (!m_action)
        m_timer->start(displayMs);
    emit changed();
}

void SnackHost::hide()
{
    m_timer->stop();
    if (!m_shown)
        return;
    m_shown = false;
    m_action.reset();
    emit changed();
}

void SnackHost::act()
{
    callGuarded([this] {
        // Taken out before hide() resets it. Running it last lets the action show a new snack that
        // stays.
        std::optional<SnackAction> action = std::move(m_action);
        hide();
        if (action && action->run)
            action->run();
    });
}

} // namespace lirafon
