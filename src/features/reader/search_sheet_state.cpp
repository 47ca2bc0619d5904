/*
 * Drives the search sheet: it ticks hits of the reader's search and removes the ticked ranges from
 * the document's text. The labels and counts are worked out on demand from the ticks and the
 * reader's query and hits, so the one signal `changed` covers them all. A removal works on what it
 * captured at its start: it saves the edited text, reopens it in the player if that document is
 * still loaded, clears the search and reports the result.
 */
#include "features/reader/search_sheet_state.h"

#include "core/utils/text_edits.h"
#include "core/utils/white_space.h"
#include "data/repositories/library_repository.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"
#include "features/reader/reader_texts.h"

#include <QScopeGuard>
#include <algorithm>

namespace lirafon {

SearchSheetState::SearchSheetState(LibraryRepository& library, PlayerController& player, ReaderController& reader,
                                   QObject* parent)
    : QObject(parent), m_library(library), m_player(player), m_reader(reader)
{
    connect(&m_reader, &ReaderController::searchChanged, this, &SearchSheetState::followHits);
}

void SearchSheetState::setDocumentId(const QString& id)
{
    if (id == m_documentId)
        return;
    m_documentId = id;
    emit changed();
}

void SearchSheetState::setDocumentText(const QString& text)
{
    if (text == m_documentText)
        return;
    m_documentText = text;
    emit changed();
}

void SearchSheetState::setSelecting(bool selecting)
{
    if (selecting == m_selecting)
        return;
    m_selecting = selecting;
    // Emptied directly rather than through setChosen, so that the mode and the ticks change under
    // a single signal.
    m_chosen.clear();
    emit changed();
}

QVariantList SearchSheetState::chosenStarts() const
{
    QVariantList starts;
    for (qint64 start : m_chosen)
        starts.append(start);
    return starts;
}

bool SearchSheetState::allChosen() const
{
    const QList<SearchHit>& hits = m_reader.hits();
    // all_of is true for an empty list; without the first test, a search with no hits would count
    // as fully ticked.
    return !hits.isEmpty() &&
           std::ranges::all_of(hits, [this](const SearchHit& hit) { return m_chosen.contains(hit.start); });
}

bool SearchSheetState::searchable() const
{
    // White space around the query does not count: " a " trims to one character and is too short,
    // "ab" is enough.
    return WhiteSpace::trimmedView(m_reader.query()).size() >= 2;
}

QString SearchSheetState::summary() const
{
    return ReaderTexts::searchSummary(searchable(), m_selecting, m_chosen.size(), m_reader.hits().size());
}

QString SearchSheetState::removeLabel() const
{
    return ReaderTexts::removeButtonLabel(m_chosen.size());
}

QList<TextRange> SearchSheetState::ranges() const
{
    QList<TextRange> ranges;
    // Walks the hits, not the ticks: with hits 10-15 and 40-45 ticked in the order 40, 10, the
    // result is {10, 15}, {40, 45}. A tick that matches no hit adds nothing.
    for (const SearchHit& hit : m_reader.hits()) {
        if (m_chosen.contains(hit.start))
            ranges.append({hit.start, hit.end});
    }
    return ranges;
}

QString SearchSheetState::confirmTitle() const
{
    return ReaderTexts::removalQuestion(ranges().size());
}

QString SearchSheetState::confirmMessage() const
{
    return ReaderTexts::removalMessage(WhiteSpace::trimmed(m_reader.query()));
}

void SearchSheetState::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void SearchSheetState::edit(const QString& text)
{
    // Goes before the search: a hit of the new query may start at the same offset as a ticked one,
    // and followHits would then keep it ticked.
    setChosen({});
    m_reader.search(m_documentText, text);
}

void SearchSheetState::toggle(qint64 start)
{
    QList<qint64> chosen = m_chosen;
    // removeOne both looks for the tick and drops it. From {10, 40}, toggling 10 gives {40};
    // toggling it again gives {40, 10}.
    if (!chosen.removeOne(start))
        chosen.append(start);
    setChosen(std::move(chosen));
}

void SearchSheetState::toggleAll()
{
    QList<qint64> chosen;
    // A partly ticked list becomes fully ticked. The new list is built from the hits alone, so no
    // start is entered twice.
    if (!allChosen()) {
        for (const SearchHit& hit : m_reader.hits())
            chosen.append(hit.start);
    }
    setChosen(std::move(chosen));
}

void SearchSheetState::remove(QQuickItem* screen)
{
    remove(ScreenContext::of(screen));
}

void SearchSheetState::remove(const ScreenContext& screen)
{
    // The confirmation came after a wait: a sheet closed meanwhile removes nothing.
    if (m_busy || !m_shown || !holdsLoadedText())
        return;
    // Copies of the text and ranges, so that a later change of the sheet's properties or ticks
    // cannot alter what is removed.
    Removal removal{&m_library, &m_player, &m_reader, screen, m_documentId, m_documentText, ranges()};
    // Tested before busy is set, because it is removeSteps that resets it.
    if (removal.ranges.isEmpty())
        return;
    setBusy(true);
    // The reader lives for the whole run: the steps go on when the sheet is closed meanwhile.
    startIntent(&m_reader,
                [removal, sheet = QPointer(this)](Intent intent) { return removeSteps(intent, removal, sheet); });
}

// Static, so the sheet is reached only through the QPointer, which turns null once the sheet is
// deleted. Test it again after each wait.
QCoro::Task<> SearchSheetState::removeSteps(Intent intent, Removal removal, QPointer<SearchSheetState> sheet)
{
    // The sheet is usable again however the steps end.
    const auto idle = qScopeGuard([sheet] {
        if (sheet)
            sheet->setBusy(false);
    });
    const QString edited = TextEdits::removeRanges(removal.text, removal.ranges);
    DocumentContent content;
    std::optional<AppFailure> failure;
    // Only an AppFailure becomes a message on the screen. Any other exception leaves the steps
    // here, and the guard above still resets busy.
    try {
        QCoro::Task<DocumentContent> saving = removal.library->saveText(removal.documentId, edited);
        content = co_await intent.wait(std::move(saving));
    } catch (const AppFailure& caught) {
        failure = caught;
    }
    if (failure) {
        // Ticks, hits, player and search stay as they were.
        if (sheet && sheet->shown())
            removal.screen.showFailure(*failure);
        co_return;
    }
    // Looked up after the save, since the player may have moved to another document during the
    // wait; that one is left playing as it is.
    const std::optional<DocumentContent>& loaded = removal.player->content();
    if (loaded && loaded->document.id == removal.documentId) {
        QCoro::Task<> reopening = removal.player->open(content);
        co_await intent.wait(std::move(reopening));
    }
    // The hits' offsets were measured in the text before the removal and no longer fit the stored
    // one.
    removal.reader->clearSearch();
    if (sheet && sheet->shown())
        emit sheet->removed();
    // Not tied to the sheet being shown: the text has changed even if the user closed it
    // meanwhile.
    removal.screen.showMessage(ReaderTexts::removedMessage(removal.ranges.size()));
}

bool SearchSheetState::holdsLoadedText() const
{
    const std::optional<DocumentContent>& loaded = m_player.content();
    // The id alone is not enough: the same document may be loaded with another text, in which the
    // ranges would cut the wrong passages.
    return loaded && loaded->document.id == m_documentId && loaded->text == m_documentText;
}

void SearchSheetState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void SearchSheetState::setChosen(QList<qint64> chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = std::move(chosen);
    emit changed();
}

void SearchSheetState::followHits()
{
    // With ticks {10, 40} and new hits at 40 and 70, kept becomes {40}. When no tick is dropped,
    // setChosen would stay silent, so the signal is emitted here instead.
    QList<qint64> kept;
    for (qint64 start : m_chosen) {
        if (std::ranges::any_of(m_reader.hits(), [start](const SearchHit& hit) { return hit.start == start; }))
            kept.append(start);
    }
    if (kept == m_chosen)
        emit changed(); // the query or the hits, which the summary shows
    else
        setChosen(std::move(kept));
}

} // namespace lirafon
