#include <QGuiApplication>
#include <QQmlApplicationEngine>

// The smallest Qt Quick program: the peer that bench_startup starts beside lirafon.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/MinimalWindow/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
