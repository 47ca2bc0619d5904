#include "core/theme/portal_system_appearance.h"

#include "core/utils/guarded_task.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <cmath>

namespace lirafon {

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_qs;
const QString portalPath = u"/org/freedesktop/portal/desktop"_qs;
const QString settingsInterface = u"org.freedesktop.portal.Settings"_qs;

const QString appearanceNamespace = u"org.freedesktop.appearance"_qs;
const QString colorSchemeKey = u"color-scheme"_qs;
const QString interfaceNamespace = u"org.gnome.desktop.interface"_qs;
const QString textScaleKey = u"text-scaling-factor"_qs;
const QString animationsKey = u"enable-animations"_qs;

// A running portal answers at once; this only bounds a hung one. A portal being started is
// waited for without blocking, as long as the bus allows.
constexpr int readTimeoutMs = 1000;

// Older portals wrap the value of Read in a second variant.
QVariant unwrap(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// color-scheme: 1 prefers dark, 2 prefers light, anything else states no preference.
std::optional<bool> colorSchemeValue(const QVariant& value)
{
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    if (ok && scheme == 1)
        return true;
    if (ok && scheme == 2)
        return false;
    return std::nullopt;
}

std::optional<double> textScaleValue(const QVariant& value)
{
    bool ok = false;
    const double scale = value.toDouble(&ok);
    if (ok && std::isfinite(scale) && scale > 0)
        return scale;
    return std::nullopt;
}

std::optional<bool> flagValue(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<bool>())
        return std::nullopt;
    return value.toBool();
}

// The value a Read call answered with; nothing when it failed (no portal, unknown key).
QVariant replyValue(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage ? unwrap(reply.arguments().value(0)) : QVariant();
}

} // namespace

PortalSystemAppearance::PortalSystemAppearance(QDBusConnection bus, QObject* parent)
    : SystemAppearance(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(portalService, portalPath, settingsInterface, u"SettingChanged"_qs, this,
                  SLOT(onSettingChanged(QDBusMessage)));
    // A portal that already runs is asked and answers before the first frame; one that would have
    // to be started first is asked without waiting, and its answer arrives as a change.
    const QDBusConnectionInterface* daemon = m_bus.interface();
    const bool running = daemon && daemon->isServiceRegistered(portalService).value();
    read(appearanceNamespace, colorSchemeKey, running);
    read(interfaceNamespace, textScaleKey, running);
    read(interfaceNamespace, animationsKey, running);
}

void PortalSystemAppearance::read(const QString& nameSpace, const QString& key, bool running)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, u"Read"_qs);
    call << nameSpace << key;
    if (running) {
        apply(nameSpace, key, replyValue(m_bus.call(call, QDBus::Block, readTimeoutMs)));
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, nameSpace, key] {
        callGuarded([&] {
            if (apply(nameSpace, key, replyValue(watcher->reply())))
                emit changed();
        });
        watcher->deleteLater();
    });
}

void PortalSystemAppearance::onSettingChanged(const QDBusMessage& signal)
{
    callGuarded([&] {
        // SettingChanged(namespace, key, value)
        const QVariantList arguments = signal.arguments();
        if (apply(arguments.value(0).toString(), arguments.value(1).toString(), unwrap(arguments.value(2))))
            emit changed();
    });
}

bool PortalSystemAppearance::apply(const QString& nameSpace, const QString& key, const QVariant& value)
{
    if (nameSpace == appearanceNamespace && key == colorSchemeKey) {
        const auto prefersDark = colorSchemeValue(value);
        return std::exchange(m_prefersDark, prefersDark) != prefersDark;
    }
    if (nameSpace == interfaceNamespace && key == textScaleKey) {
        const auto scale = textScaleValue(value);
        return std::exchange(m_textScale, scale) != scale;
    }
    if (nameSpace == interfaceNamespace && key == animationsKey) {
        const auto enabled = flagValue(value);
        return std::exchange(m_animationsEnabled, enabled) != enabled;
    }
    return false;
}

} // namespace lirafon
