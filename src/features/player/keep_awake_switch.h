#pragma once

#include <QObject>

namespace lirafon {

class KeepAwakeService;

// The keep-screen-awake switch as the player screen reaches it from QML (`KeepAwake`).
class KeepAwakeSwitch : public QObject
{
    Q_OBJECT
    // An inhibition is held.
    Q_PROPERTY(bool keptAwake READ keptAwake NOTIFY keptAwakeChanged)

public:
    explicit KeepAwakeSwitch(KeepAwakeService& service, QObject* parent = nullptr);

    bool keptAwake() const;
    Q_INVOKABLE void setKeptAwake(bool on);

signals:
    void keptAwakeChanged();

private:
    KeepAwakeService& m_service;
};

} // namespace lirafon
