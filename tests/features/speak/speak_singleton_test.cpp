/*
 * Checks that the Speak singleton seen from QML is the very controller owned by the application
 * root, and that its properties can be read there without a warning. A small QML object binds to
 * them, and the test compares what it holds before and after a passage is chosen. The probe goes
 * first, then the message handler, then the view.
 */
#include "app.h"
#include "app_view.h"
#include "features/speak/speak_controller.h"

#include <QQmlComponent>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Refers to the statically linked QML module's plugin, so that the linker keeps it and the Lirafon
// import resolves.
Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;

namespace {

QStringList& warnings()
{
    static QStringList collected;
    return collected;
}

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings().append(message);
}

} // namespace

TEST(SpeakSingleton, IsTheRootsControllerAndEveryStateReadsInQml)
{
    auto view = AppView::create();
    ASSERT_TRUE(view && view->app());
    // Installed only after the view exists, so messages from starting the application do not count
    // against the probe.
    const QtMessageHandler previous = qInstallMessageHandler(&collectWarnings);

    // A QML singleton exists once per engine, so the probe has to use the view's own.
    QQmlComponent component(&view->engine());
    component.setData(R"(
        import QtQml
        import Lirafon
        QtObject {
            property QtObject speak: Speak
            property string stage: Speak.stageName
            property bool recordable: Speak.canRecord
            property string passage: Speak.passage.text
            property string failure: Speak.hasFailure ? Speak.failure.title : ""
            property string lastTake: Speak.hasLastTake ? Speak.lastTake.exerciseTitle : ""
            property int review: Speak.lastReview.length
            property string playing: Speak.playingId
            property int takes: Speak.recordings.rowCount()
            property real stored: Speak.storedCount
            property real level: Speak.level
            property int seconds: Speak.elapsedSeconds
            property string goal: Speak.focusGoal
            property string firstExercise: Speak.exercises[0].title
        }
    )",
                      QUrl(u"qrc:/speak_probe.qml"_qs));
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_TRUE(probe) << component.errorString().toStdString();

    SpeakController& speak = view->app()->speakController();
    EXPECT_EQ(probe->property("speak").value<QObject*>(), &speak);
    EXPECT_EQ(probe->property("stage").toString(), u"idle"_qs);
    EXPECT_EQ(probe->property("goal").toString(), u"La lecture fidèle : le rythme du texte et ses respirations."_qs);
    EXPECT_EQ(probe->property("firstExercise").toString(), u"Lire à voix haute"_qs);
    EXPECT_FALSE(probe->property("recordable").toBool());
    speak.choosePassage(u"Bonjour à tous"_qs, {}, {}, 0, 0);
    // The probe is not created again: its binding must follow the change signal from false to
    // true.
    EXPECT_TRUE(probe->property("recordable").toBool());
    EXPECT_EQ(probe->property("passage").toString(), u"Bonjour à tous"_qs);

    // Destroyed while warnings are still collected and the controller it is bound to still lives.
    probe.reset();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
    // The controller goes before its repository.
    view.reset();
}
