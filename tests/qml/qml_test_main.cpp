#include "core/errors/app_failure.h"
#include "core/i18n/app_language.h"
#include "core/widgets/failure_value.h"
#include "core/widgets/packaged_image_provider.h"
#include "core/widgets/shadow_image_provider.h"
#include "core/widgets/strings_bridge.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(LirafonPlugin)

// Failure values for the views under test, as controllers hand them over.
class TestFailures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The catalogue failure of a kind, by its member name.
    Q_INVOKABLE QVariant of(const QString& kind) const
    {
        return QVariant::fromValue(lirafon::FailureValue(lirafon::AppFailure::of(
            lirafon::enumFromName<lirafon::FailureKind>(QStringView(kind), lirafon::FailureKind::unknown))));
    }

    Q_INVOKABLE QVariant make(const QString& kind, const QString& title, const QVariant& detail, bool retryable) const
    {
        std::optional<QString> text;
        if (!detail.isNull() && detail.isValid())
            text = detail.toString();
        return QVariant::fromValue(lirafon::FailureValue(lirafon::AppFailure(
            lirafon::enumFromName<lirafon::FailureKind>(QStringView(kind), lirafon::FailureKind::unknown), title, text,
            retryable)));
    }
};

// Switches the interface language of the views under test, by its two-letter code, as the
// appearance choice does in the application.
class TestLanguage : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void use(const QString& code) const
    {
        QQmlEngine* engine = qmlEngine(this);
        auto* strings = engine
                            ? engine->singletonInstance<lirafon::StringsBridge*>(qmlTypeId("Lirafon", 1, 0, "Strings"))
                            : nullptr;
        if (strings)
            strings->setLanguage(lirafon::AppLanguages::resolve(code, {}));
    }
};

// Runs the tst_*.qml files against the statically linked "Lirafon" module.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QCoreApplication::setApplicationName(QStringLiteral("lirafon")); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // As the application's view has them: the rail's logo and the shadows come from there.
        engine->addImageProvider(QString::fromLatin1(lirafon::PackagedImageProvider::name),
                                 new lirafon::PackagedImageProvider);
        engine->addImageProvider(QString::fromLatin1(lirafon::ShadowImageProvider::name),
                                 new lirafon::ShadowImageProvider);
        engine->rootContext()->setContextProperty(QStringLiteral("testFailures"), new TestFailures(engine));
        auto* language = new TestLanguage(engine);
        QQmlEngine::setContextForObject(language, engine->rootContext());
        engine->rootContext()->setContextProperty(QStringLiteral("testLanguage"), language);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(lirafon, QmlTestSetup)

#include "qml_test_main.moc"
