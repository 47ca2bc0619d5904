/*
 * Leads three starting points, a picked file, pasted text and a stored id, into one private open,
 * which reads the content through the library, loads it in the player, binds the reader and then
 * navigates. The screen's handles are captured before the first wait and serve each later snack.
 * The library leaves failures and duplicates as state; they are read here after the wait and
 * dismissed once shown. The QQuickItem overloads only build a ScreenContext and start the matching
 * coroutine.
 */
#include "features/library/library_actions.h"

#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "router/app_router.h"

namespace lirafon {

namespace {

const QString homePath = u"/home"_qs;
const QString playerPath = u"/player"_qs;

} // namespace

PendingOpen::PendingOpen(LibraryActions& actions, CapturedScreen captured)
    : m_actions(&actions), m_captured(std::move(captured))
{}

QCoro::Task<> PendingOpen::open(Document document)
{
    // The QPointer turns null if the actions object is destroyed during the caller's own waits;
    // the opening is then dropped without a message.
    if (!m_actions)
        co_return;
    QCoro::Task<> opening = m_actions->open(m_captured, document.id, false);
    co_await std::move(opening);
}

LibraryActions::LibraryActions(LibraryController& library, PlayerController& player, BindReader bindReader,
                               AppRouter& router, QObject* parent)
    : QObject(parent), m_library(library), m_player(player), m_bindReader(std::move(bindReader)), m_router(router)
{}

CapturedScreen LibraryActions::capture(const ScreenContext& screen) const
{
    // Only the exact path counts as home: "/home" gives true, a page below it gives false.
    return {screen, m_router.location() == homePath};
}

QCoro::Task<> LibraryActions::importAndOpen(ScreenContext screen)
{
    // Taken before the file dialog opens, because the location may have changed by the time the
    // import ends.
    const CapturedScreen captured = capture(screen);
    const Intent intent(this, nullptr);
    QCoro::Task<std::optional<Document>> importing = m_library.importDocument();
    const std::optional<Document> document = co_await intent.wait(std::move(importing));
    // No document can mean a failure, a cancelled dialog or another import already running. Only
    // the first leaves something to show.
    if (!document) {
        // On the home screen the failure stays for its failure view; a closed dialog left none.
        if (m_library.failure() && !captured.onHome) {
            captured.screen.showFailure(*m_library.failure());
            m_library.dismissFailure();
        }
        co_return;
    }
    // A duplicate still comes with a document, the stored one, so this path reports it and goes on
    // to open it.
    if (m_library.duplicate()) {
        captured.screen.showMessage(captured.screen.strings.call(u"library.duplicateFile"_qs));
        // dismissFailure clears the duplicate along with the failure; without it the duplicate
        // would stay set until the next import.
        m_library.dismissFailure();
    }
    QCoro::Task<> opening = open(captured, document->id, false);
    co_await intent.wait(std::move(opening));
}

QCoro::Task<bool> LibraryActions::importPastedTextAndOpen(ScreenContext screen, QString body, QString title)
{
    const CapturedScreen captured = capture(screen);
    const Intent intent(this, nullptr);
    QCoro::Task<std::optional<Document>> importing = m_library.importPastedText(body, title);
    const std::optional<Document> document = co_await intent.wait(std::move(importing));
    if (!document) {
        // The home screen makes no difference here: a failed paste is shown and dismissed wherever
        // it started.
        if (m_library.failure()) {
            captured.screen.showFailure(*m_library.failure());
            m_library.dismissFailure();
        }
        co_return false;
    }
    if (m_library.duplicate()) {
        captured.screen.showMessage(captured.screen.strings.call(u"library.duplicateText"_qs));
        m_library.dismissFailure();
    }
    // The player takes the paste screen's place.
    QCoro::Task<> opening = open(captured, document->id, true);
    co_await intent.wait(std::move(opening));
    co_return true;
}

QCoro::Task<> LibraryActions::openDocument(ScreenContext screen, QString documentId)
{
    const CapturedScreen captured = capture(screen);
    const Intent intent(this, nullptr);
    QCoro::Task<> opening = open(captured, documentId, false);
    co_await intent.wait(std::move(opening));
}

QCoro::Task<> LibraryActions::open(CapturedScreen captured, QString documentId, bool replace)
{
    if (m_opening)
        co_return;
    // Set before the first wait and held through both the reading and the player's loading, so a
    // second click in either phase returns at once.
    m_opening = true;
    const Intent intent(this, nullptr);
    std::optional<DocumentContent> content;
    try {
        QCoro::Task<std::optional<DocumentContent>> reading = m_library.openDocument(documentId);
        content = co_await intent.wait(std::move(reading));
        // Without content the player is not touched and keeps what it had.
        if (content) {
            QCoro::Task<> loading = m_player.open(*content);
            // Loading is awaited before any navigation, so the player's page appears with the
            // document already in place.
            co_await intent.wait(std::move(loading));
        }
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        // An error from the player goes on to the caller, but the flag is cleared first; left set,
        // it would block every later opening.
        m_opening = false;
        throw;
    }
    m_opening = false;
    if (!content) {
        // The current screen stays.
        if (m_library.failure()) {
            // Unlike an import failure, this one is shown on the home screen too.
            captured.screen.showFailure(*m_library.failure());
            m_library.dismissFailure();
        }
        co_return;
    }
    // An empty std::function would throw when called, so the reader is optional. It is bound only
    // once the player has loaded the document.
    if (m_bindReader)
        m_bindReader(content->document.id);
    if (replace)
        m_router.replace(playerPath);
    else
        m_router.push(playerPath);
}

void LibraryActions::importAndOpen(QQuickItem* screen)
{
    const ScreenContext context = ScreenContext::of(screen);
    // The lambda holds the context by value and not the item, so the steps do not depend on the
    // QML item staying alive.
    startIntent(this, [this, context](Intent) { return importAndOpen(context); });
}

void LibraryActions::importPastedTextAndOpen(QQuickItem* screen, const QString& body, const QString& title)
{
    const ScreenContext context = ScreenContext::of(screen);
    startIntent(this, [this, context, body, title](Intent) { return pasteSteps(context, body, title); });
}

// Turns the awaited bool into a signal, since the QML call has returned long before the import
// ends. False also covers a paste refused because another import was running.
QCoro::Task<> LibraryActions::pasteSteps(ScreenContext screen, QString body, QString title)
{
    QCoro::Task<bool> importing = importPastedTextAndOpen(std::move(screen), std::move(body), std::move(title));
    const bool imported = co_await std::move(importing);
    emit pastedTextImportEnded(imported);
}

void LibraryActions::openDocument(QQuickItem* screen, const QString& documentId)
{
    const ScreenContext context = ScreenContext::of(screen);
    startIntent(this, [this, context, documentId](Intent) { return openDocument(context, documentId); });
}

} // namespace lirafon
