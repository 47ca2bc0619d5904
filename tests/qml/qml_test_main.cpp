#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QCoreApplication>
#include <QQmlEngine>

Q_IMPORT_QML_PLUGIN(LirafonPlugin)

// Runs the tst_*.qml files against the statically linked "Lirafon" module.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QCoreApplication::setApplicationName(QStringLiteral("lirafon")); }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

QUICK_TEST_MAIN_WITH_SETUP(lirafon, QmlTestSetup)

#include "qml_test_main.moc"
