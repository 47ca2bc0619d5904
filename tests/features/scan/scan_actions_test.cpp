/*
 * Runs a save from the scan screen through to what the user sees: the snack, the page stack and
 * the document in the player. A test puts pages into m_scan with addPage, then waits for
 * ScanActions::save, which stores them and, on success, opens the document through the library
 * actions and the router. SetUp leaves /scan above home, so the expected stacks start from there.
 * A save that fails must leave the stack, the pages and the typed title in place.
 */
#include "data/services/audio_focus_service.h"
#include "data/services/preferences_service.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "features/scan/scan_actions.h"
#include "router/app_router.h"
#include "scan_fixture.h"
#include "support/fake_audio_session.h"
#include "support/fake_speech_engine.h"
#include "support/file_faults.h"
#include "support/screen_window.h"

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The scan screen's save over the real library, player and router.
class ScanActionsTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        m_focus.configure();
        m_router.go(u"/home"_qs);
        m_router.push(u"/scan"_qs);
    }

    // Lists the paths from the bottom page to the top one. Home comes out as an empty string, so
    // the stack SetUp builds reads "", "/scan".
    QStringList rootPaths() const
    {
        QStringList paths;
        for (const QVariant& page : m_router.rootPages())
            paths.append(page.toMap().value(u"path"_qs).toString());
        return paths;
    }
    QString playerDocument() const { return m_player.content() ? m_player.content()->document.id : QString(); }

    // Members are built in the order they are declared. The player takes the speech, preferences
    // and focus above it, and the two action objects take the library, player and router, so none
    // may move above what it uses.
    LibraryController m_library{m_repository};
    FakeSpeechEngine m_speech{m_clock};
    PreferencesService m_preferences = PreferencesService::create();
    AudioFocusService m_focus{[] { return std::make_unique<FakeAudioSession>(); }};
    PlayerController m_player{m_speech,
                              m_preferences,
                              m_focus,
                              [] { return QStringList{u"fr-FR"_qs}; },
                              [](const QString&, const ReadingPosition&) {},
                              [](const SessionRecord&) {},
                              m_clock};
    AppRouter m_router{[] { return true; }};
    LibraryActions m_libraryActions{m_library, m_player, {}, m_router};
    ScanActions m_actions{m_scan, m_library, m_libraryActions, m_router};
    ScreenWindow m_screen;
};

} // namespace

TEST_F(ScanActionsTest, ASavedScanClosesTheScreenSaysSoAndOpensInThePlayer)
{
    addPage(u"Une page photographiée"_qs);
    runTask(m_actions.save(m_screen.context(), u"  Mon cours "_qs));

    ASSERT_EQ(m_library.documentCount(), 1);
    const ListedDocument stored = m_library.documents().first();
    EXPECT_EQ(stored.title(), u"Mon cours"_qs);
    // Two entries and not three: /scan was closed, and /player did not simply go on top of it.
    EXPECT_EQ(rootPaths(), (QStringList{u""_qs, u"/player"_qs}));
    EXPECT_EQ(playerDocument(), stored.id());
    EXPECT_EQ(m_screen.snackText(), u"Document enregistré dans votre bibliothèque."_qs);
    EXPECT_EQ(m_screen.snackTone(), SnackTone::success);
    EXPECT_FALSE(m_scan.hasPages());
}

// The handles were taken before the wait: the snack and the opening still come once the screen
// is gone, and a screen no longer on top is not closed.
TEST_F(ScanActionsTest, TheSnackAndTheOpeningComeAlsoOnceTheScreenIsGone)
{
    addPage(u"Une page"_qs);
    addPage(u"Encore une page"_qs, u"two.png"_qs);

    const ScreenContext context = m_screen.context();
    m_screen.closeScreen();
    // Home is now the top page. Finding it still beneath the player shows that save closed nothing
    // this time.
    m_router.pop();
    runTask(m_actions.save(context, {}));
    EXPECT_EQ(rootPaths(), (QStringList{u""_qs, u"/player"_qs}));
    EXPECT_EQ(m_screen.snackText(), u"Document enregistré dans votre bibliothèque."_qs);
    EXPECT_EQ(m_library.documents().first().title(), u"Document scanné"_qs);
}

TEST_F(ScanActionsTest, PagesAlreadyStoredSayThatTextWasThereAndOpenTheStoredDocument)
{
    addPage(u"La même page"_qs);
    runTask(m_actions.save(m_screen.context(), {}));
    const QString stored = playerDocument();
    // Goes back to the stack SetUp made, because the first save ended on /player.
    m_router.pop();
    m_router.push(u"/scan"_qs);

    addPage(u"La même page"_qs);
    // The same page under another title is still the same document: the count stays at 1 and the
    // snack is neutral.
    runTask(m_actions.save(m_screen.context(), u"Autre titre"_qs));
    EXPECT_EQ(m_screen.snackText(), u"Ce texte était déjà dans votre bibliothèque."_qs);
    EXPECT_EQ(m_screen.snackTone(), SnackTone::neutral);
    EXPECT_EQ(rootPaths(), (QStringList{u""_qs, u"/player"_qs}));
    // The player held this document already, so it is the /player entry in the stack that shows
    // the second opening.
    EXPECT_EQ(playerDocument(), stored);
    EXPECT_EQ(m_library.documentCount(), 1);
    EXPECT_FALSE(m_scan.hasPages());
    EXPECT_TRUE(scanCopies().isEmpty());
}

TEST_F(ScanActionsTest, AFailedSaveStaysOnTheScreenWithItsFailure)
{
    addPage(u"Une page à garder"_qs);
    {
        // The document's files cannot be written.
        const FileSizeLimit limit(8);
        runTask(m_actions.save(m_screen.context(), u"Titre"_qs));
    }
    ASSERT_TRUE(m_scan.failure());
    EXPECT_EQ(m_scan.failure()->kind(), FailureKind::storageFull);
    EXPECT_EQ(m_scan.pages().size(), 1);
    // The title came in through save, and the controller keeps it for the next try.
    EXPECT_EQ(m_scan.title(), u"Titre"_qs);
    EXPECT_EQ(rootPaths(), (QStringList{u""_qs, u"/scan"_qs}));
    EXPECT_FALSE(m_screen.snackShown());
    EXPECT_EQ(m_library.documentCount(), 0);
    // No folder of a half-written document may stay behind either.
    EXPECT_TRUE(QDir(m_store.library()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}
