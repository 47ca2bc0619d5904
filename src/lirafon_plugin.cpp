#include <QtQml/qqmlextensionplugin.h>

// The QML module is linked statically into the application library; this plugin class lets
// Q_IMPORT_QML_PLUGIN pull its type registrations in.
extern void qml_register_types_Lirafon();

class LirafonPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit LirafonPlugin(QObject* parent = nullptr) : QQmlEngineExtensionPlugin(parent)
    {
        volatile auto registration = &qml_register_types_Lirafon;
        Q_UNUSED(registration)
    }
};

#include "lirafon_plugin.moc"
