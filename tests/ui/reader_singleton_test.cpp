/*
 * Runs a small inline QML object in the application's own engine and checks that its Reader
 * bindings show the starting state, then that a change made from QML reaches the C++ controller
 * and returns through the same bindings.
 */
#include "app.h"
#include "app_view.h"
#include "features/reader/reader_controller.h"

#include <QQmlComponent>
#include <gtest/gtest.h>
#include <memory>

using namespace lirafon;

TEST(ReaderSingleton, TheViewsReadAndChangeTheSharedReader)
{
    auto view = AppView::create();
    ASSERT_TRUE(view && view->app());
    // QML singletons exist per engine, so the component must use this view's engine to reach its
    // reader.
    QQmlComponent component(&view->engine());
    component.setData(R"(
        import QtQuick
        import Lirafon
        QtObject {
            property real scale: Reader.settings.textScale
            property string width: Reader.settings.width
            property int hitCount: Reader.hits.count
            property int noteCount: Reader.notes.count
            property int selected: Reader.selectedHit
            function grow() { Reader.changeSettings({ textScale: 1.5, width: "narrow" }) }
        })",
                      QUrl(u"qrc:/reader_singleton_test.qml"_qs));
    // The caller owns the created root object; declared after view, it is destroyed before the
    // engine it depends on.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("scale"), 1.0);
    EXPECT_EQ(object->property("width"), u"medium"_qs);
    EXPECT_EQ(object->property("hitCount"), 0);
    EXPECT_EQ(object->property("selected"), -1);

    // Both new values differ from the starting 1.0 and medium, so a call that changed nothing
    // would fail below.
    QMetaObject::invokeMethod(object.get(), "grow");
    const ReadingSettings& settings = view->app()->readerController().settings();
    EXPECT_EQ(settings.textScale, 1.5);
    EXPECT_EQ(settings.width, ReadingWidth::narrow);
    EXPECT_EQ(object->property("scale"), 1.5);
    EXPECT_EQ(object->property("width"), u"narrow"_qs);
}
