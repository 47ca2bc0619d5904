/*
 * Passes the switch between QML and the service, keeping no copy of the state.
 */
#include "features/player/keep_awake_switch.h"

#include "data/services/keep_awake_service.h"

namespace lirafon {

KeepAwakeSwitch::KeepAwakeSwitch(KeepAwakeService& service, QObject* parent) : QObject(parent), m_service(service)
{
    // Forwards signal to signal, so QML reads the value again when the service reports a change,
    // not when the setter is called.
    connect(&m_service, &KeepAwakeService::keptAwakeChanged, this, &KeepAwakeSwitch::keptAwakeChanged);
}

bool KeepAwakeSwitch::keptAwake() const
{
    return m_service.keptAwake();
}

void KeepAwakeSwitch::setKeptAwake(bool on)
{
    m_service.setKeptAwake(on);
}

} // namespace lirafon
