#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace lirafon {

class AnnotationRepository;
class AppDatabase;
class AppRouter;
class AppearanceController;
class AudioFocusService;
class CameraBroker;
class Clock;
class DeviceLibraryRepository;
class DialogBroker;
class FilesActions;
class FilesController;
class FileStore;
class KeepAwakeService;
class KeepAwakeSwitch;
class LearnController;
class LirafonAudioHandler;
class LearningRepository;
class LibraryActions;
class LibraryController;
class LibraryRepository;
class OcrService;
class OnboardingActions;
class PlayerController;
class PreferencesService;
class ReaderController;
class ScanActions;
class ScanController;
class SpeakController;
class SpeakingRepository;
class SpeechEngine;
class StorageRepository;
struct StorageCleanup;
class TextRecognizer;

// The composition root: holds what start-up opened for the whole run and makes each shared
// object the first time it is asked for, in dependency order. Tear-down releases the shared
// objects first, then closes the text recognition, the router and the database.
class LirafonApp : public QObject
{
    Q_OBJECT

public:
    // Makes the speech engine; by default the platform's.
    using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;
    // Makes the text recogniser; by default the platform's.
    using RecognizerFactory = std::function<std::unique_ptr<TextRecognizer>()>;

    // Makes the player, which starts loading the voices. The media notification is none when it
    // could not be started.
    LirafonApp(std::unique_ptr<PreferencesService> preferences, std::unique_ptr<FileStore> fileStore,
               std::unique_ptr<AppDatabase> database, std::unique_ptr<LirafonAudioHandler> audioHandler,
               std::unique_ptr<AudioFocusService> audioFocus, Clock& clock,
               SpeechEngineFactory speechEngineFactory = {}, RecognizerFactory recognizerFactory = {},
               QObject* parent = nullptr);
    ~LirafonApp() override;

    // The running application; only the QML singleton registrations reach it this way.
    static LirafonApp& current();

    PreferencesService& preferences() { return *m_preferences; }
    FileStore& fileStore() { return *m_fileStore; }
    AppDatabase& database() { return *m_database; }
    AudioFocusService& audioFocus() { return *m_audioFocus; }
    // None without a media notification.
    LirafonAudioHandler* audioHandler() { return m_audioHandler.get(); }
    // Takes the media notification made after start-up (none when it could not start); it
    // follows the player from then on.
    void attachAudioHandler(std::unique_ptr<LirafonAudioHandler> handler);
    // Starts the speech engine and asks it for its voices, without waiting for them. The engine
    // is a library of its own and opens the sound system: the view does this once its first
    // frame is out.
    void loadVoices();
    Clock& clock() { return m_clock; }

    // The application is leaving (its window closed, or it was told to end): the reading stops,
    // with its place and its listening session stored.
    void detach();

    // The platform back-ends the host registered, by plugin name.
    void registerPlugin(const QString& name) { m_plugins.append(name); }
    bool hasPlugin(const QString& name) const { return m_plugins.contains(name); }

    DialogBroker& dialogs();
    AppRouter& router();
    OnboardingActions& onboardingActions();
    OcrService& ocr();

    // The shared objects, each made on first use.
    LibraryRepository& libraryRepository();
    DeviceLibraryRepository& deviceLibraryRepository();
    AnnotationRepository& annotationRepository();
    LearningRepository& learningRepository();
    SpeakingRepository& speakingRepository();
    StorageRepository& storageRepository();
    SpeechEngine& speechEngine();
    PlayerController& player() { return *m_player; }
    AppearanceController& appearanceController();
    LibraryController& libraryController();
    FilesController& filesController();
    LearnController& learnController();
    SpeakController& speakController();
    ReaderController& readerController();
    // The keep-screen-awake switch of the player screen, over the desktop's screen saver.
    KeepAwakeSwitch& keepAwake();
    // What the screens run to bring a document into the player, and the device shelf's actions.
    LibraryActions& libraryActions();
    FilesActions& filesActions();
    // The machine's camera for photographing pages, the page scan and its save.
    CameraBroker& camera();
    ScanController& scanController();
    ScanActions& scanActions();

    // What follows the player, wired right after it is made: the media notification publishes it,
    // and the reader drops its search whenever the player takes another content (a hit of an
    // earlier text is never shown, selected or removed).
    void followPlayer(PlayerController& player);

    // What the storage page needs around emptying the cache and deleting everything.
    StorageCleanup storageCleanup();

private:
    void makePlayer();
    // The player lets go of a document about to be deleted.
    QCoro::Task<> releaseFromPlayer(QString documentId);
    // Resumes once no import, device-file opening or folder scan runs.
    QCoro::Task<> untilStorageIdle();
    // After everything was deleted: the lists read again, the appearance back to its defaults,
    // the introduction shown.
    void startOver();

    std::unique_ptr<PreferencesService> m_preferences;
    std::unique_ptr<FileStore> m_fileStore;
    std::unique_ptr<AppDatabase> m_database;
    std::unique_ptr<LirafonAudioHandler> m_audioHandler;
    std::unique_ptr<AudioFocusService> m_audioFocus;
    Clock& m_clock;
    SpeechEngineFactory m_speechEngineFactory;
    RecognizerFactory m_recognizerFactory;

    QStringList m_plugins;
    std::unique_ptr<DialogBroker> m_dialogs;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<OnboardingActions> m_onboarding;
    std::unique_ptr<OcrService> m_ocr;
    std::unique_ptr<LibraryRepository> m_library;
    std::unique_ptr<DeviceLibraryRepository> m_deviceLibrary;
    std::unique_ptr<AnnotationRepository> m_annotations;
    std::unique_ptr<LearningRepository> m_learning;
    std::unique_ptr<SpeakingRepository> m_speaking;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<SpeechEngine> m_speech;
    std::unique_ptr<PlayerController> m_player;
    std::unique_ptr<AppearanceController> m_appearance;
    std::unique_ptr<LibraryController> m_libraryController;
    std::unique_ptr<FilesController> m_filesController;
    std::unique_ptr<LearnController> m_learn;
    std::unique_ptr<SpeakController> m_speak;
    std::unique_ptr<ReaderController> m_reader;
    std::unique_ptr<KeepAwakeService> m_keepAwakeService;
    std::unique_ptr<KeepAwakeSwitch> m_keepAwake;
    std::unique_ptr<LibraryActions> m_libraryActions;
    std::unique_ptr<FilesActions> m_filesActions;
    std::unique_ptr<CameraBroker> m_camera;
    std::unique_ptr<ScanController> m_scan;
    std::unique_ptr<ScanActions> m_scanActions;
};

} // namespace lirafon
