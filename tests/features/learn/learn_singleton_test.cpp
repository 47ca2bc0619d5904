/*
 * Builds a whole app view, adds one word through the root's learn controller, then reads the same
 * data back from QML through the Learn singleton. Values that match on both sides show that the
 * two reach one object. A later change made in C++ must also arrive in the QML bindings, and the
 * teardown order at the end is part of the test.
 */
#include "app.h"
#include "app_view.h"
#include "features/learn/learn_controller.h"

#include <QQmlComponent>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <memory>

// A statically linked QML plugin has to be imported by name, or the linker may drop it and "import
// Lirafon" fails.
Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;

// The views reach the one shared controller as the Learn singleton, made on first use and
// released with the root before its repositories.
TEST(LearnSingleton, ViewsReadTheRootsOneController)
{
    auto view = AppView::create();
    ASSERT_TRUE(view && view->app());
    LearnController& controller = view->app()->learnController();
    EXPECT_EQ(&controller, &view->app()->learnController());
    controller.addWord(u"maison"_qs, u"La maison."_qs, std::nullopt);

    QQmlComponent component(&view->engine());
    component.setData("import QtQml\n"
                      "import Lirafon\n"
                      "QtObject {\n"
                      "    readonly property bool hasWords: Learn.hasWords\n"
                      "    readonly property int due: Learn.dueCount\n"
                      "    readonly property int rows: Learn.words.rowCount()\n"
                      "    readonly property bool quiz: Learn.quiz.active\n"
                      "    readonly property int week: Learn.stats.week.length\n"
                      "    readonly property real goal: Learn.dailyGoalMs\n"
                      "}\n",
                      QUrl(u"qrc:/learn_singleton_test.qml"_qs));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_TRUE(object->property("hasWords").toBool());
    EXPECT_EQ(object->property("due").toInt(), 1);
    EXPECT_EQ(object->property("rows").toInt(), 1);
    EXPECT_FALSE(object->property("quiz").toBool());
    EXPECT_EQ(object->property("week").toInt(), 7);
    EXPECT_EQ(object->property("goal").toDouble(), 15 * 60'000.0);

    // The binding on Learn.quiz.active was false above, so true here proves that the change signal
    // reaches QML.
    controller.startQuiz();
    EXPECT_TRUE(object->property("quiz").toBool());
    // The object's bindings run in the view's engine, so the object goes first.
    object.reset();
    view.reset();
}
