#pragma once

#include "core/theme/system_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace lirafon {

// The desktop appearance as the XDG settings portal reports it, followed while running.
// Without a bus or a portal every value stays unknown, and nothing waits or warns.
class PortalSystemAppearance final : public SystemAppearance
{
    Q_OBJECT

public:
    explicit PortalSystemAppearance(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    std::optional<bool> prefersDark() const override { return m_prefersDark; }
    std::optional<double> textScale() const override { return m_textScale; }
    std::optional<bool> animationsEnabled() const override { return m_animationsEnabled; }

private slots:
    // Takes the whole message: a slot with D-Bus typed parameters can miss its connection while
    // the bus thread is still registering those types.
    void onSettingChanged(const QDBusMessage& signal);

private:
    void read(const QString& nameSpace, const QString& key, bool running);
    // Returns whether the setting is one we follow and its value changed.
    bool apply(const QString& nameSpace, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    std::optional<bool> m_prefersDark;
    std::optional<double> m_textScale;
    std::optional<bool> m_animationsEnabled;
};

} // namespace lirafon
