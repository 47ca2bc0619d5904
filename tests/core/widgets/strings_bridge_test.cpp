/*
 * Creates a small QML object whose properties are bound to the Strings singleton, then changes the
 * language from C++ and reads the properties again. The object is never rebuilt, so new values can
 * only come from bindings that were evaluated again. The last test looks at Qt's own translations,
 * which belong to the application and not to this engine.
 */
#include "core/widgets/strings_bridge.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

// The registration function Qt's build tools generate for the Lirafon module. It has to run before
// any QML here imports that module.
extern void qml_register_types_Lirafon();

using namespace lirafon;

namespace {

class StringsInQml : public testing::Test
{
protected:
    static void SetUpTestSuite() { qml_register_types_Lirafon(); }

    void SetUp() override
    {
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Lirafon
            QtObject {
                property string title: Strings.tr("nav.home")
                property string noMatch: Strings.tr("library.noMatch", { query: "abc" })
                property string files: Strings.plural("files.count", 1)
                property string language: Strings.language
                property bool mirrored: Strings.isRightToLeft
                property int direction: Strings.layoutDirection
            })",
                          QUrl(QStringLiteral("qrc:/strings_bridge_test.qml")));
        view.reset(component.create());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use view and
        // bridge without checking them.
        ASSERT_TRUE(view) << component.errorString().toStdString();
        // The engine owns the singleton, and this is the same instance the bindings use. The plain
        // pointer must not be deleted.
        bridge = engine.singletonInstance<StringsBridge*>(qmlTypeId("Lirafon", 1, 0, "Strings"));
        ASSERT_NE(bridge, nullptr);
        // Gives each test the same starting language, whatever the default is or the previous test
        // left behind.
        bridge->setLanguage(AppLanguage::french);
    }

    QString read(const char* property) const { return view->property(property).toString(); }

    QQmlEngine engine;
    // Declared after the engine so that it is destroyed first, while its bindings still have an
    // engine.
    std::unique_ptr<QObject> view;
    StringsBridge* bridge = nullptr;
};

} // namespace

TEST_F(StringsInQml, BindingsFollowTheLanguage)
{
    EXPECT_EQ(read("title"), u"Accueil");
    EXPECT_EQ(read("noMatch"), u"Rien ne correspond à « abc » dans cette catégorie.");
    EXPECT_EQ(read("files"), u"1 fichier");
    EXPECT_EQ(read("language"), u"fr");

    bridge->setLanguage(AppLanguage::english);
    EXPECT_EQ(read("language"), u"en");
    EXPECT_EQ(read("title"), u"Home");
    EXPECT_EQ(read("noMatch"), u"Nothing matches “abc” in this category.");
    EXPECT_EQ(read("files"), u"1 file");
    EXPECT_EQ(bridge->strings().call(u"nav.home"_qs), u"Home");
}

TEST_F(StringsInQml, ArabicMirrorsTheLayout)
{
    EXPECT_FALSE(view->property("mirrored").toBool());
    EXPECT_EQ(view->property("direction").toInt(), int(Qt::LeftToRight));
    bridge->setLanguage(AppLanguage::arabic);
    EXPECT_TRUE(view->property("mirrored").toBool());
    EXPECT_EQ(view->property("direction").toInt(), int(Qt::RightToLeft));
    // Going back to a left-to-right language must undo the mirroring.
    bridge->setLanguage(AppLanguage::german);
    EXPECT_FALSE(view->property("mirrored").toBool());
}

// Qt's own standard texts come in the interface language where Qt has them, in French otherwise.
TEST_F(StringsInQml, ToolkitTextsFallBackToFrench)
{
    // Looks the text up anew on each call, because the result depends on the translators installed
    // at that moment.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(cancel(), u"Annuler");
    bridge->setLanguage(AppLanguage::german);
    EXPECT_EQ(cancel(), u"Abbrechen");
    // German comes just before on purpose of the check: the fallback must replace its text, not
    // leave it in place. Only Qt's texts fall back, as the file count below is still in
    // Kinyarwanda.
    bridge->setLanguage(AppLanguage::kinyarwanda);
    EXPECT_EQ(cancel(), u"Annuler");
    EXPECT_EQ(read("files"), u"dosiye 1");
    bridge->setLanguage(AppLanguage::portuguese);
    EXPECT_EQ(cancel(), u"Cancelar");
    bridge->setLanguage(AppLanguage::english);
    // This is also the source text, which translate returns when no installed translator knows it.
    EXPECT_EQ(cancel(), u"Cancel");
}
