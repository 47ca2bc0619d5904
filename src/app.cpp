/*
 * Wires the application together and takes it apart again. The constructor receives the opened
 * stores and services and makes the player at once, which brings in the speech engine, the library
 * and the learning records; nearly everything else is made by its accessor, which asks the other
 * accessors for what it needs. The objects keep working on one another, so the destructor stops
 * and releases users before what they use. Screen-owned objects are built here too, by
 * constructors that fetch their collaborators from the running instance. For the storage page,
 * work in progress is awaited, the player emptied and the screens reset.
 */
#include "app.h"

#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/annotation_repository.h"
#include "data/repositories/device_library_repository.h"
#include "data/repositories/learning_repository.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/speaking_repository.h"
#include "data/repositories/storage_repository.h"
#include "data/services/audio_focus_service.h"
#include "data/services/file_picker_service.h"
#include "data/services/keep_awake_service.h"
#include "data/services/ocr_service.h"
#include "data/services/preferences_service.h"
#include "data/services/storage_access_service.h"
#include "data/services/tts_service.h"
#include "features/editor/chapter_editor_controller.h"
#include "features/editor/text_editor_controller.h"
#include "features/files/file_list_state.h"
#include "features/files/files_actions.h"
#include "features/files/files_controller.h"
#include "features/home/home_documents.h"
#include "features/learn/learn_controller.h"
#include "features/library/document_sheet_state.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "features/library/paste_text_state.h"
#include "features/library/text_clipboard.h"
#include "features/onboarding/onboarding_actions.h"
#include "features/player/keep_awake_switch.h"
#include "features/player/lirafon_audio_handler.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"
#include "features/reader/search_sheet_state.h"
#include "features/scan/camera_broker.h"
#include "features/scan/desktop_image_picker.h"
#include "features/scan/scan_actions.h"
#include "features/scan/scan_controller.h"
#include "features/settings/appearance_controller.h"
#include "features/settings/settings_actions.h"
#include "features/settings/storage_controller.h"
#include "features/shell/dialog_broker.h"
#include "features/speak/media_take_player.h"
#include "features/speak/speak_controller.h"
#include "router/app_router.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QLocale>

namespace lirafon {

namespace {
// Not an owner: the constructor sets it and the destructor clears it, so it is null outside an
// application's life.
LirafonApp* running = nullptr;
}

LirafonApp::LirafonApp(std::unique_ptr<PreferencesService> preferences, std::unique_ptr<FileStore> fileStore,
                       std::unique_ptr<AppDatabase> database, std::unique_ptr<LirafonAudioHandler> audioHandler,
                       std::unique_ptr<AudioFocusService> audioFocus, Clock& clock,
                       SpeechEngineFactory speechEngineFactory, RecognizerFactory recognizerFactory, QObject* parent)
    : QObject(parent), m_preferences(std::move(preferences)), m_fileStore(std::move(fileStore)),
      m_database(std::move(database)), m_audioHandler(std::move(audioHandler)), m_audioFocus(std::move(audioFocus)),
      m_clock(clock), m_speechEngineFactory(std::move(speechEngineFactory)),
      m_recognizerFactory(std::move(recognizerFactory))
{
    // Set before the player is made, so current() already answers while the first shared objects
    // are built.
    running = this;
    makePlayer();
}

// The player exists before any view: it takes the repositories' two calls in their place. Its
// voices are asked for later (loadVoices).
void LirafonApp::makePlayer()
{
    // These three calls make the engine and both repositories. The callbacks below keep plain
    // references to the repositories, which is sound because they are released only after the
    // destructor has let go of the player.
    SpeechEngine& speech = speechEngine();
    LibraryRepository& library = libraryRepository();
    LearningRepository& learning = learningRepository();
    m_player = std::make_unique<PlayerController>(
        speech, *m_preferences, *m_audioFocus, [] { return QLocale::system().uiLanguages(); },
        [&library](const QString& id, const ReadingPosition& position) { library.savePosition(id, position); },
        [&learning](const SessionRecord& session) { learning.recordSession(session); }, m_clock);
    // The player is passed on only once m_player holds it.
    followPlayer(*m_player);
}

void LirafonApp::loadVoices()
{
    // Also reached while the application is being taken down (its last steps turn the event loop).
    if (m_player)
        m_player->requestVoices();
}

void LirafonApp::detach()
{
    // Turns the event loop until the stop has finished, so the caller comes back only then and
    // other events may run meanwhile. The player itself stays; the destructor releases it.
    if (m_player)
        QCoro::waitFor(runGuarded([this]() -> QCoro::Task<> {
            QCoro::Task<> stopping = m_player->stop();
            co_await std::move(stopping);
        }));
}

LirafonApp::~LirafonApp()
{
    // The media notification stops publishing before the player it follows is released.
    callGuarded([&] {
        if (m_audioHandler)
            m_audioHandler->detach();
    });
    // The shared objects go first, in the reverse order of their making; each step runs even
    // when one before it failed. The actions hold the controllers and the player.
    callGuarded([&] { m_scanActions.reset(); });
    callGuarded([&] { m_filesActions.reset(); });
    // Last of the three, since the scan and file actions were both given a reference to it.
    callGuarded([&] { m_libraryActions.reset(); });
    callGuarded([&] {
        // The player stores its place and its session before the database closes.
        if (m_player)
            m_player->dispose();
    });
    // A guard of its own: when dispose fails above, the player is still released here, before the
    // speech engine it speaks through.
    callGuarded([&] { m_player.reset(); });
    callGuarded([&] {
        if (m_reader)
            m_reader->dispose();
        m_reader.reset();
    });
    // The scan controller closes the text recogniser and deletes the photos of unsaved pages.
    callGuarded([&] {
        if (m_scan)
            m_scan->dispose();
        m_scan.reset();
    });
    // A held inhibition is given back.
    callGuarded([&] {
        // The switch works on the service, so it goes first.
        m_keepAwake.reset();
        m_keepAwakeService.reset();
    });
    // The speaking controller disposes the speaking repository, and so the recorder.
    callGuarded([&] { m_speak.reset(); });
    callGuarded([&] { m_learn.reset(); });
    callGuarded([&] { m_filesController.reset(); });
    callGuarded([&] { m_libraryController.reset(); });
    callGuarded([&] { m_appearance.reset(); });
    // The player, which uses the engine, is gone by now. Disposing is asynchronous and a
    // destructor cannot suspend, so the event loop is turned until it ends.
    callGuarded([&] {
        // The speech engine stops speaking and closes its event stream.
        if (m_speech)
            QCoro::waitFor(runGuarded([this]() -> QCoro::Task<> { co_await m_speech->dispose(); }));
        m_speech.reset();
    });
    callGuarded([&] { m_speaking.reset(); });
    callGuarded([&] { m_deviceLibrary.reset(); });
    // The scan controller and the device library were both given this service, and both have been
    // released above.
    callGuarded([&] {
        if (m_ocr)
            m_ocr->dispose();
        m_ocr.reset();
    });
    callGuarded([&] { m_onboarding.reset(); });
    // The onboarding, library and scan actions navigate through the router, so it outlives them.
    callGuarded([&] { m_router.reset(); });
    // The library, annotation, learning and storage repositories are not reset in this body. They
    // go with the members afterwards: the database is closed by then, but its object still exists,
    // because m_database is declared before them and so destroyed later.
    callGuarded([&] { m_database->close(); });
    // Compared first, so that taking down one instance does not clear the pointer of another made
    // after it.
    if (running == this)
        running = nullptr;
}

LirafonApp& LirafonApp::current()
{
    // An application must exist: the assertion is compiled out of release builds, and the pointer
    // is then followed unchecked.
    Q_ASSERT(running);
    return *running;
}

DialogBroker& LirafonApp::dialogs()
{
    // The broker gets a function rather than an answer, so it can take account of a plugin
    // registered after the broker was made.
    if (!m_dialogs)
        m_dialogs = std::make_unique<DialogBroker>(
            [this] { return hasPlugin(QString::fromUtf16(DialogBroker::filePluginName)); });
    return *m_dialogs;
}

AppRouter& LirafonApp::router()
{
    // The preference is likewise handed over as a question, which gives its current answer
    // whenever it is asked.
    if (!m_router)
        m_router = std::make_unique<AppRouter>([this] { return m_preferences->hasCompletedOnboarding(); });
    return *m_router;
}

OnboardingActions& LirafonApp::onboardingActions()
{
    if (!m_onboarding)
        m_onboarding = std::make_unique<OnboardingActions>(*m_preferences, router());
    return *m_onboarding;
}

OcrService& LirafonApp::ocr()
{
    // The factory is passed on as it is, even when none was given; the speech engine's default, in
    // contrast, is chosen in speechEngine().
    if (!m_ocr)
        m_ocr = std::make_unique<OcrService>(m_recognizerFactory);
    return *m_ocr;
}

LibraryRepository& LirafonApp::libraryRepository()
{
    if (!m_library)
        m_library =
            std::make_unique<LibraryRepository>(*m_database, *m_fileStore, FilePickerService(dialogs()), m_clock);
    return *m_library;
}

DeviceLibraryRepository& LirafonApp::deviceLibraryRepository()
{
    // Asking for this one also makes the dialogs, the library and the text recognition when they
    // are missing, as they are arguments here. The member is set only once the whole object
    // stands, so if a constructor throws it stays null and the next call tries again.
    if (!m_deviceLibrary)
        m_deviceLibrary =
            std::make_unique<DeviceLibraryRepository>(*m_database, StorageAccessService::forPlatform(dialogs()),
                                                      *m_fileStore, libraryRepository(), ocr(), m_clock);
    return *m_deviceLibrary;
}

AnnotationRepository& LirafonApp::annotationRepository()
{
    if (!m_annotations)
        m_annotations = std::make_unique<AnnotationRepository>(*m_database, m_clock);
    return *m_annotations;
}

LearningRepository& LirafonApp::learningRepository()
{
    if (!m_learning)
        m_learning = std::make_unique<LearningRepository>(*m_database, m_clock);
    return *m_learning;
}

SpeakingRepository& LirafonApp::speakingRepository()
{
    if (!m_speaking)
        m_speaking = std::make_unique<SpeakingRepository>(*m_database, *m_fileStore, m_clock);
    return *m_speaking;
}

StorageRepository& LirafonApp::storageRepository()
{
    if (!m_storage)
        m_storage = std::make_unique<StorageRepository>(*m_database, *m_fileStore, *m_preferences);
    return *m_storage;
}

SpeechEngine& LirafonApp::speechEngine()
{
    // First reached from makePlayer, so a given factory runs during the application's
    // construction. It must return an engine, since the result is dereferenced at once.
    if (!m_speech)
        m_speech = m_speechEngineFactory ? m_speechEngineFactory() : std::make_unique<TtsService>();
    return *m_speech;
}

AppearanceController& LirafonApp::appearanceController()
{
    if (!m_appearance)
        m_appearance = std::make_unique<AppearanceController>(*m_preferences);
    return *m_appearance;
}

LearnController& LirafonApp::learnController()
{
    if (!m_learn)
        m_learn = std::make_unique<LearnController>(learningRepository(), *m_preferences);
    return *m_learn;
}

SpeakController& LirafonApp::speakController()
{
    if (!m_speak)
        m_speak = std::make_unique<SpeakController>(speakingRepository(), m_clock, &MediaTakePlayer::create);
    return *m_speak;
}

ReaderController& LirafonApp::readerController()
{
    if (!m_reader)
        m_reader = std::make_unique<ReaderController>(annotationRepository(), *m_preferences, m_clock);
    return *m_reader;
}

KeepAwakeSwitch& LirafonApp::keepAwake()
{
    // One test covers both objects, as they are only ever made together. The service comes first
    // because the switch refers to it.
    if (!m_keepAwake) {
        m_keepAwakeService = std::make_unique<KeepAwakeService>();
        m_keepAwake = std::make_unique<KeepAwakeSwitch>(*m_keepAwakeService);
    }
    return *m_keepAwake;
}

void LirafonApp::attachAudioHandler(std::unique_ptr<LirafonAudioHandler> handler)
{
    // The old notification lets go of the player before the assignment below destroys it. Passing
    // none leaves the application without one. The new one is attached directly rather than
    // through followPlayer, which would connect contentChanged a second time.
    if (m_audioHandler)
        m_audioHandler->detach();
    m_audioHandler = std::move(handler);
    if (m_audioHandler && m_player)
        m_audioHandler->attach(*m_player);
}

void LirafonApp::followPlayer(PlayerController& player)
{
    if (m_audioHandler)
        m_audioHandler->attach(player);
    // The reader is looked up at each signal, not when connecting: one made later is covered, and
    // while there is none nothing is cleared and none is made for it. With this as context, the
    // connection ends with either object.
    connect(&player, &PlayerController::contentChanged, this, [this] {
        if (m_reader)
            m_reader->clearSearch();
    });
}

LibraryController& LirafonApp::libraryController()
{
    // The controller does not know the player; it gets a function that resolves when the given
    // document is no longer loaded there.
    if (!m_libraryController)
        m_libraryController = std::make_unique<LibraryController>(
            libraryRepository(), [this](QString documentId) { return releaseFromPlayer(std::move(documentId)); });
    return *m_libraryController;
}

FilesController& LirafonApp::filesController()
{
    if (!m_filesController)
        m_filesController = std::make_unique<FilesController>(deviceLibraryRepository(), m_clock);
    return *m_filesController;
}

QCoro::Task<> LirafonApp::releaseFromPlayer(QString documentId)
{
    // Only the loaded document matters: with "a" in the player, releasing "b" returns at once and
    // the reading goes on. The tests are in this order because each one relies on the one before.
    if (!m_player || !m_player->content() || m_player->content()->document.id != documentId)
        co_return;
    QCoro::Task<> unloading = m_player->unload();
    co_await std::move(unloading);
}

LibraryActions& LirafonApp::libraryActions()
{
    // The reader is reached through a function, so it is made when a document is first bound, not
    // along with these actions.
    if (!m_libraryActions)
        m_libraryActions = std::make_unique<LibraryActions>(
            libraryController(), player(), [this](const QString& documentId) { readerController().bind(documentId); },
            router());
    return *m_libraryActions;
}

FilesActions& LirafonApp::filesActions()
{
    if (!m_filesActions)
        m_filesActions = std::make_unique<FilesActions>(filesController(), libraryActions());
    return *m_filesActions;
}

// The library's screen states belong to their sheet and screen, which make them; they work on the
// application's library, actions, router and the system clipboard.
namespace {

// It reads the platform's clipboard at each use: nothing to own or release.
TextClipboard& systemClipboard()
{
    static SystemClipboard clipboard;
    return clipboard;
}

} // namespace

// Needs a running application. Sheets made this way share one library controller, which is made
// here if nothing asked for it before.
DocumentSheetState::DocumentSheetState(QObject* parent)
    : DocumentSheetState(LirafonApp::current().libraryController(), parent)
{}

PasteTextState::PasteTextState(QObject* parent)
    : PasteTextState(LirafonApp::current().libraryActions(), LirafonApp::current().router(), systemClipboard(), parent)
{}

StorageCleanup LirafonApp::storageCleanup()
{
    // Nothing runs yet: the caller receives three steps, to wait for idle storage, empty the
    // player and start over. They capture this, so they may only be called while the application
    // lives.
    return StorageCleanup{
        [this] { return untilStorageIdle(); },
        [this] { return m_player->unload(); },
        [this] { startOver(); },
    };
}

QCoro::Task<> LirafonApp::untilStorageIdle()
{
    // One may start while another is awaited, so every wait is followed by a new look at all.
    for (;;) {
        // A controller not made yet counts as idle and is not made for the question. Suppose an
        // import and a scan are both running: the import is awaited first, then the loop starts
        // again from the top and waits for the scan, then looks at the import once more. A signal
        // alone proves nothing, as a stage may change from one busy state to another. The return
        // is reached only when a single pass, with no wait inside it, found all three idle.
        if (m_libraryController && m_libraryController->importing())
            co_await qCoro(m_libraryController.get(), &LibraryController::importChanged);
        else if (m_filesController && m_filesController->stage() != FilesStage::idle)
            co_await qCoro(m_filesController.get(), &FilesController::stageChanged);
        else if (m_scan && m_scan->stage() != ScanStage::idle)
            co_await qCoro(m_scan.get(), &ScanController::stageChanged);
        else
            co_return;
    }
}

// Controllers that were never made are skipped, as they hold nothing read before the deletion. The
// appearance and the router are asked for through their accessors, so they are made if need be.
void LirafonApp::startOver()
{
    // Each step runs even when one before it failed.
    callGuarded([&] {
        if (m_libraryController)
            m_libraryController->refresh();
    });
    callGuarded([&] {
        if (m_filesController)
            m_filesController->refresh();
    });
    callGuarded([&] {
        if (m_learn)
            m_learn->refresh();
    });
    callGuarded([&] {
        if (m_speak)
            m_speak->refresh();
    });
    callGuarded([&] {
        if (m_reader)
            m_reader->refresh();
    });
    callGuarded([&] { appearanceController().reload(); });
    // Last, so the introduction opens after the lists have been told to read again.
    callGuarded([&] { router().go(u"/onboarding"_qs); });
}

// The settings screens make these for themselves, on the application's objects.
StorageController::StorageController(QObject* parent)
    : StorageController(LirafonApp::current().storageRepository(), LirafonApp::current().storageCleanup(), parent)
{}

SettingsActions::SettingsActions(QObject* parent)
    : SettingsActions(LirafonApp::current().preferences(), LirafonApp::current().router(), parent)
{}

CameraBroker& LirafonApp::camera()
{
    if (!m_camera)
        m_camera = std::make_unique<CameraBroker>();
    return *m_camera;
}

ScanController& LirafonApp::scanController()
{
    // The picker belongs to the controller, but the dialogs and the camera it uses are the shared
    // ones. It gets the "scan" folder inside the cache directory.
    if (!m_scan)
        m_scan = std::make_unique<ScanController>(
            libraryRepository(), ocr(),
            std::make_unique<DesktopImagePicker>(dialogs(), camera(), m_fileStore->cacheDirectory() + u"/scan"_qs));
    return *m_scan;
}

ScanActions& LirafonApp::scanActions()
{
    // Built on the same library controller and actions as the other screens, so a saved scan goes
    // through the objects they already watch.
    if (!m_scanActions)
        m_scanActions =
            std::make_unique<ScanActions>(scanController(), libraryController(), libraryActions(), router());
    return *m_scanActions;
}

// Uses the same controller as the document sheet, so both work on one state of the library.
HomeDocuments::HomeDocuments(QObject* parent) : HomeDocuments(LirafonApp::current().libraryController(), parent) {}

// The editors' controllers belong to their screens, which make them; they work on the
// application's library and player.
ChapterEditorController::ChapterEditorController(QObject* parent)
    : ChapterEditorController(LirafonApp::current().libraryRepository(), LirafonApp::current().player(), parent)
{}

TextEditorController::TextEditorController(QObject* parent)
    : TextEditorController(LirafonApp::current().libraryRepository(), LirafonApp::current().player(), parent)
{}

// The search sheet's state works on the application's library, player and reader.
SearchSheetState::SearchSheetState(QObject* parent)
    : SearchSheetState(LirafonApp::current().libraryRepository(), LirafonApp::current().player(),
                       LirafonApp::current().readerController(), parent)
{}

// The file list's state belongs to its screen, over the application's device shelf.
FileListState::FileListState(QObject* parent)
    : FileListState(LirafonApp::current().filesController(), LirafonApp::current().filesActions(), parent)
{}

} // namespace lirafon
