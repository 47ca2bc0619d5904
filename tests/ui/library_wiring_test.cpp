/*
 * Runs the application on a virtual clock and a fake speech engine, pastes one text into the
 * repository, opens it through the library actions and deletes it through the library controller.
 * Each check looks at a part other than the one that was called: opening has to fill the player,
 * bind the reader to the same id and move the router, and deleting has to empty the player again.
 */
#include "app.h"
#include "app_view.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"
#include "router/app_router.h"
#include "support/fake_speech_engine.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

// The root's library actions open into its player and reader; deleting the document the player
// holds unloads it first.
TEST(LibraryWiring, OpeningReachesThePlayerAndTheReaderAndDeletionUnloadsThePlayer)
{
    VirtualClock clock;
    AppView::Options options;
    options.clock = &clock;
    // The clock is declared before the view and so destroyed after it, which this captured
    // reference relies on.
    options.speechEngine = [&clock] { return std::make_unique<FakeSpeechEngine>(clock); };
    auto view = AppView::create(std::move(options));
    ASSERT_TRUE(view && view->app());
    LirafonApp& app = *view->app();
    app.preferences().markOnboardingCompleted();
    app.router().go(u"/library"_qs);

    const ImportOutcome outcome = runTask(app.libraryRepository().importPastedText(u"Un texte à écouter."_qs, {}));
    // std::get throws on any other outcome, so a refused import ends the test here.
    const QString id = std::get<ImportedDocument>(outcome).document.id;
    app.libraryController().refresh();
    runTask(app.libraryActions().openDocument(ScreenContext{}, id));
    ASSERT_TRUE(app.player().content());
    EXPECT_EQ(app.player().content()->document.id, id);
    EXPECT_EQ(app.readerController().documentId(), id);
    EXPECT_EQ(app.router().location(), u"/player"_qs);

    runTask(app.libraryController().deleteDocument(*app.libraryRepository().documentById(id)));
    EXPECT_FALSE(app.player().content());
    EXPECT_EQ(app.libraryController().documentCount(), 0);
}
