/*
 * Makes the application's controllers, brokers and action objects available to QML by name. Each
 * gadget struct ties one foreign class to its element name and supplies the static create() that
 * the QML engine calls for the instance. Control then runs the same way in each:
 * LirafonApp::current() finds the running application, an accessor returns a reference to the
 * shared object, and borrowed() marks its ownership and returns its address. The application
 * object must therefore exist before QML first uses one of these names, and the objects must
 * outlive the engine's use of them.
 */
#pragma once

#include "app.h"
#include "features/files/files_actions.h"
#include "features/files/files_controller.h"
#include "features/learn/learn_controller.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "features/onboarding/onboarding_actions.h"
#include "features/player/keep_awake_switch.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"
#include "features/scan/camera_broker.h"
#include "features/scan/scan_actions.h"
#include "features/scan/scan_controller.h"
#include "features/settings/appearance_controller.h"
#include "features/shell/dialog_broker.h"
#include "features/speak/speak_controller.h"
#include "router/app_router.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The shared objects that QML reaches, registered as singletons in one place. Each one belongs
// to the composition root, which made it and releases it; the engine only borrows it, so every
// factory hands it over with C++ ownership. Nothing else in the views names the root.
namespace lirafon::QmlSingletons {

// Takes a reference, so an accessor has to yield a real object, and T is deduced so that create()
// returns the exact type named in QML_FOREIGN. T must derive from QObject.
template <typename T>
T* borrowed(T& object)
{
    // The engine owns what a singleton factory returns unless the object is explicitly marked
    // otherwise. Without this call, it would delete the object on its own destruction and the root
    // would then release it a second time.
    QQmlEngine::setObjectOwnership(&object, QQmlEngine::CppOwnership);
    return &object;
}

// The pattern for the structs below: no instance of the struct holds state, it merely carries the
// registration for the class in QML_FOREIGN. Views write the name in QML_NAMED_ELEMENT, so
// changing that name breaks the QML that uses it, while renaming the struct does not.
struct RouterSingleton
{
    // Q_GADGET gives the struct the meta-object that QML registration needs, and leaves the access
    // level private, hence the `public:` before create().
    Q_GADGET
    QML_FOREIGN(lirafon::AppRouter)
    QML_NAMED_ELEMENT(Router)
    QML_SINGLETON

public:
    // Qt recognises the factory by this signature, so the two engine parameters stay although they
    // are unused. It runs when an engine first needs the singleton, not at registration.
    static AppRouter* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().router()); }
};

struct AppearanceSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::AppearanceController)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON

public:
    static AppearanceController* create(QQmlEngine*, QJSEngine*)
    {
        return borrowed(LirafonApp::current().appearanceController());
    }
};

struct DialogsSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::DialogBroker)
    QML_NAMED_ELEMENT(Dialogs)
    QML_SINGLETON

public:
    static DialogBroker* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().dialogs()); }
};

struct OnboardingSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::OnboardingActions)
    QML_NAMED_ELEMENT(Onboarding)
    QML_SINGLETON

public:
    static OnboardingActions* create(QQmlEngine*, QJSEngine*)
    {
        return borrowed(LirafonApp::current().onboardingActions());
    }
};

struct LearnSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::LearnController)
    QML_NAMED_ELEMENT(Learn)
    QML_SINGLETON

public:
    static LearnController* create(QQmlEngine*, QJSEngine*)
    {
        return borrowed(LirafonApp::current().learnController());
    }
};

struct PlayerSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::PlayerController)
    QML_NAMED_ELEMENT(Player)
    QML_SINGLETON

public:
    static PlayerController* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().player()); }
};

struct SpeakSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::SpeakController)
    QML_NAMED_ELEMENT(Speak)
    QML_SINGLETON

public:
    static SpeakController* create(QQmlEngine*, QJSEngine*)
    {
        return borrowed(LirafonApp::current().speakController());
    }
};

struct ReaderSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::ReaderController)
    QML_NAMED_ELEMENT(Reader)
    QML_SINGLETON

public:
    static ReaderController* create(QQmlEngine*, QJSEngine*)
    {
        return borrowed(LirafonApp::current().readerController());
    }
};

struct KeepAwakeSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::KeepAwakeSwitch)
    QML_NAMED_ELEMENT(KeepAwake)
    QML_SINGLETON

public:
    static KeepAwakeSwitch* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().keepAwake()); }
};

struct LibrarySingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::LibraryController)
    QML_NAMED_ELEMENT(Library)
    QML_SINGLETON

public:
    static LibraryController* create(QQmlEngine*, QJSEngine*)
    {
        return borrowed(LirafonApp::current().libraryController());
    }
};

struct FilesSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::FilesController)
    QML_NAMED_ELEMENT(Files)
    QML_SINGLETON

public:
    static FilesController* create(QQmlEngine*, QJSEngine*)
    {
        return borrowed(LirafonApp::current().filesController());
    }
};

// Registered apart from Library: views reach the controller and the actions under two names, each
// backed by its own object. Files and Scan are split in the same way.
struct LibraryActionsSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::LibraryActions)
    QML_NAMED_ELEMENT(LibraryActions)
    QML_SINGLETON

public:
    static LibraryActions* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().libraryActions()); }
};

struct FilesActionsSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::FilesActions)
    QML_NAMED_ELEMENT(FilesActions)
    QML_SINGLETON

public:
    static FilesActions* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().filesActions()); }
};

struct ScanSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::ScanController)
    QML_NAMED_ELEMENT(Scan)
    QML_SINGLETON

public:
    static ScanController* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().scanController()); }
};

struct ScanActionsSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::ScanActions)
    QML_NAMED_ELEMENT(ScanActions)
    QML_SINGLETON

public:
    static ScanActions* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().scanActions()); }
};

// Named apart from Qt Multimedia's Camera type, which the capture page uses beside it.
struct PhotoCameraSingleton
{
    Q_GADGET
    QML_FOREIGN(lirafon::CameraBroker)
    QML_NAMED_ELEMENT(PhotoCamera)
    QML_SINGLETON

public:
    // The element is PhotoCamera, but the object behind it is the application's CameraBroker,
    // reached through camera().
    static CameraBroker* create(QQmlEngine*, QJSEngine*) { return borrowed(LirafonApp::current().camera()); }
};

} // namespace lirafon::QmlSingletons
