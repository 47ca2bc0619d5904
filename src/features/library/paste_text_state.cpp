/*
 * Keeps the paste screen's fields and runs the import of the pasted text. Each change of the body
 * also renews the word count and whether an import is allowed. `startImport` checks that
 * permission, marks the import as running and starts `importSteps` as an intent. That coroutine
 * waits for the library action, clears the mark if the page is still on the router's root stack,
 * and only then passes an error on.
 */
#include "features/library/paste_text_state.h"

#include "core/utils/text_segmenter.h"
#include "core/utils/white_space.h"
#include "features/library/library_actions.h"
#include "features/library/text_clipboard.h"
#include "router/app_router.h"

#include <algorithm>
#include <limits>

namespace lirafon {

PasteTextState::PasteTextState(LibraryActions& actions, AppRouter& router, TextClipboard& clipboard, QObject* parent)
    : QObject(parent), m_actions(actions), m_router(router), m_clipboard(clipboard)
{}

void PasteTextState::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void PasteTextState::setBody(const QString& body)
{
    if (body == m_body)
        return;
    m_body = body;
    // Limited to the largest int before the cast, since the count may be wider than int. Both
    // derived values are set before `bodyChanged`, which is also their own notify signal.
    m_wordCount = int(std::min<qsizetype>(TextSegmenter::countWords(m_body), std::numeric_limits<int>::max()));
    m_canImport = !WhiteSpace::isBlank(m_body);
    emit bodyChanged();
}

void PasteTextState::setRouteKey(int key)
{
    if (key == m_routeKey)
        return;
    m_routeKey = key;
    emit routeKeyChanged();
}

bool PasteTextState::isShown() const
{
    const QVariantList pages = m_router.rootPages();
    return std::any_of(pages.cbegin(), pages.cend(),
                       [this](const QVariant& page) { return page.toMap().value(u"key"_qs).toInt() == m_routeKey; });
}

QString PasteTextState::clipboardAddition(QQuickItem* screen) const
{
    const ScreenContext context = ScreenContext::of(screen);
    const QString pasted = m_clipboard.text();
    if (WhiteSpace::isBlank(pasted)) {
        context.showError(context.strings.call(u"library.paste.clipboardEmpty"_qs));
        return QString();
    }
    // Blankness is only tested; the text itself goes in untrimmed. With the body "a" and the
    // clipboard "b" the addition is "\n\nb".
    return m_body.isEmpty() ? pasted : u"\n\n"_qs + pasted;
}

void PasteTextState::startImport(QQuickItem* screen)
{
    startImport(ScreenContext::of(screen));
}

void PasteTextState::startImport(const ScreenContext& screen)
{
    if (m_importing || !m_canImport)
        return;
    // Set before the intent starts, so a second press meanwhile ends at the check above.
    setImporting(true);
    // The body and title are copied here, so typing during the import does not change what is
    // imported.
    startIntent(this, [this, screen, body = m_body, title = m_title](Intent intent) {
        return importSteps(intent, screen, body, title);
    });
}

QCoro::Task<> PasteTextState::importSteps(Intent intent, ScreenContext screen, QString body, QString title)
{
    std::exception_ptr error;
    try {
        QCoro::Task<bool> importing = m_actions.importPastedTextAndOpen(std::move(screen), body, title);
        co_await intent.wait(std::move(importing));
    } catch (const IntentAbandoned&) {
        // An abandoned intent passes straight on, without touching the screen's state.
        throw;
    } catch (...) {
        // Held back so that the importing state can be cleared first; it is rethrown at the end.
        error = std::current_exception();
    }
    // Comes before the members are used again, as the wait may have outlasted this intent.
    intent.ensureCurrent();
    // Whatever the action gave: a failed import, or an imported text that did not open, leaves
    // the screen in place, and the user can correct and try again. A screen the player replaced
    // is gone.
    if (isShown())
        setImporting(false);
    if (error)
        std::rethrow_exception(error);
}

void PasteTextState::setImporting(bool importing)
{
    if (importing == m_importing)
        return;
    m_importing = importing;
    emit importingChanged();
}

} // namespace lirafon
