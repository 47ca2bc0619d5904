/*
 * Keeps a document's annotations, the reading settings and the text search in step with what the
 * views show. Each annotation change goes to the repository first and then through refresh(),
 * which reads the document's annotations again and refills the four lists; nothing can be added
 * before bind(). A search waits for the timer, runs as a coroutine and is dropped once its
 * generation is out of date. The forms meant for the views wrap the C++ operations in callGuarded
 * and look up names and ids where needed.
 */
#include "features/reader/reader_controller.h"

#include "core/utils/background_work.h"
#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "core/utils/white_space.h"
#include "data/repositories/annotation_repository.h"
#include "data/services/preferences_service.h"

#include <QJsonObject>
#include <algorithm>

namespace lirafon {

namespace {

template <typename Test>
std::optional<Annotation> firstWhereOrNull(const QList<Annotation>& annotations, Test test)
{
    const auto found = std::ranges::find_if(annotations, test);
    return found == annotations.end() ? std::nullopt : std::optional(*found);
}

// A point bookmark covers exactly its own offset.
auto bookmarkCovering(qint64 offset)
{
    // The offset is captured by value because the lambda outlives this call.
    return [offset](const Annotation& annotation) {
        return annotation.kind == AnnotationKind::bookmark && annotation.covers(offset);
    };
}

} // namespace

ReaderController::ReaderController(AnnotationRepository& annotations, PreferencesService& preferences, Clock& clock,
                                   QObject* parent)
    : QObject(parent), m_repository(annotations), m_preferences(preferences), m_clock(clock),
      m_settings(preferences.readReadingSettings()), m_searchTimer(clock.createTimer())
{
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &ClockTimer::timeout, this, [this] {
        // The exchange empties the member as it hands the text over, so the controller does not
        // hold on to a whole document's text between searches.
        QString text = std::exchange(m_pendingSearchText, QString());
        // The query is copied now, since typing may change m_query while the search runs.
        // runSearch takes both strings by value, so its coroutine frame owns them after this
        // lambda is gone.
        startIntent(this, [this, text, query = m_query](Intent intent) { return runSearch(intent, text, query); },
                    {.generation = &m_searchGeneration});
    });
}

ReaderController::~ReaderController() = default;

void ReaderController::bind(const QString& documentId)
{
    // Before the first bind the id is nullopt, which equals no string, so even an empty id gets
    // past this test.
    if (m_documentId == documentId)
        return;
    // Read before binding: when the store fails, the binding stays with the list it shows.
    const QList<Annotation> annotations = m_repository.forDocument(documentId);
    m_documentId = documentId;
    setAnnotations(annotations);
    // Hits found in the previous document's text do not fit this one, and a search still waiting
    // or running would bring more of them.
    clearSearch();
    emit annotationsChanged();
}

void ReaderController::refresh()
{
    if (!m_documentId)
        return;
    setAnnotations(m_repository.forDocument(*m_documentId));
    emit annotationsChanged();
}

bool ReaderController::hasBookmarkAt(qint64 offset) const
{
    return firstWhereOrNull(annotations(), bookmarkCovering(offset)).has_value();
}

std::optional<Annotation> ReaderController::highlightAt(qint64 offset) const
{
    return firstWhereOrNull(annotations(), [offset](const Annotation& annotation) {
        return annotation.kind == AnnotationKind::highlight && annotation.covers(offset);
    });
}

std::optional<Annotation> ReaderController::toggleBookmark(qint64 chapterPosition, qint64 offset, const QString& quote)
{
    // The optional holds a copy, so it stays valid while deleteAnnotation refills the list it was
    // found in.
    if (const std::optional<Annotation> bookmark = firstWhereOrNull(annotations(), bookmarkCovering(offset))) {
        deleteAnnotation(*bookmark);
        return std::nullopt;
    }
    // Start and end are the same offset, which makes a point bookmark: toggling at 40 stores 40 to
    // 40, and toggling at 40 again finds and removes it.
    return add(AnnotationKind::bookmark, chapterPosition, offset, offset, quote);
}

std::optional<Annotation> ReaderController::highlight(qint64 chapterPosition, HighlightColor color, qint64 start,
                                                      qint64 end, const QString& quote)
{
    // Both ends must match. With 10 to 20 stored, a request for 10 to 20 recolours it, while 10 to
    // 25 adds a second highlight over the first.
    const std::optional<Annotation> same = firstWhereOrNull(annotations(), [start, end](const Annotation& annotation) {
        return annotation.kind == AnnotationKind::highlight && annotation.startOffset == start &&
               annotation.endOffset == end;
    });
    if (!same)
        return add(AnnotationKind::highlight, chapterPosition, start, end, quote, std::nullopt, color);
    const Annotation recoloured = same->copyWith(std::nullopt, color, m_clock.now());
    // The store comes before the lists: if update throws, refresh is not reached and the views
    // keep the old colour.
    m_repository.update(recoloured);
    refresh();
    return recoloured;
}

std::optional<Annotation> ReaderController::addNote(const QString& body, qint64 chapterPosition, qint64 start,
                                                    qint64 end, const QString& quote)
{
    const QString trimmed = WhiteSpace::trimmed(body);
    if (trimmed.isEmpty())
        return std::nullopt;
    return add(AnnotationKind::note, chapterPosition, start, end, quote, trimmed);
}

void ReaderController::editNote(const Annotation& note, const QString& text)
{
    m_repository.update(note.copyWith(WhiteSpace::trimmed(text), std::nullopt, m_clock.now()));
    refresh();
}

void ReaderController::deleteAnnotation(const Annotation& annotation)
{
    // The id alone decides what is removed, so a copy taken before a later edit still serves.
    m_repository.remove(annotation.id);
    refresh();
}

void ReaderController::updateSettings(const ReadingSettings& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit settingsChanged();
    try {
        m_preferences.writeReadingSettings(settings);
    } catch (const std::exception&) {
        // Not reported: the new settings stay in effect for this run.
    }
}

void ReaderController::search(const QString& text, const QString& query)
{
    // The query is kept as typed, blanks included; trimming serves the length test alone.
    m_query = query;
    // Each call starts the wait afresh, so of several keystrokes within the pause only the last
    // text and query are searched.
    m_searchTimer->stop();
    m_pendingSearchText.clear();
    if (WhiteSpace::trimmedView(query).size() >= 2) {
        // The new query shows at once; the previous hits stay until the search replaces them.
        emit searchChanged();
        m_pendingSearchText = text;
        // The generation does not move yet: a search already running may still deliver its hits
        // until the timer starts the next one.
        m_searchTimer->start(searchPauseMs);
        return;
    }
    // This comes before the hits are emptied for good: a search still running could otherwise fill
    // them again.
    m_searchGeneration.invalidate();
    setHits({}, -1);
    emit searchChanged();
}

QCoro::Task<> ReaderController::runSearch(Intent intent, QString text, QString query)
{
    QFuture<QList<SearchHit>> work = BackgroundWork::search(text, query);
    // A search dropped during this wait does not go on to the lines below, so its hits never
    // replace newer ones.
    const QList<SearchHit> found = co_await intent.wait(std::move(work));
    // The first hit is selected at once, and -1 stands for an empty result.
    setHits(found, found.isEmpty() ? -1 : 0);
    emit searchChanged();
}

void ReaderController::selectHit(int index)
{
    // With three hits, 0 to 2 are accepted, while -1 and 3 change nothing; the selection cannot be
    // cleared this way.
    if (index < 0 || index >= hits().size())
        return;
    m_selectedHit = index;
    emit searchChanged();
}

void ReaderController::clearSearch()
{
    m_searchTimer->stop();
    m_pendingSearchText.clear();
    m_searchGeneration.invalidate();
    // With nothing on show there is nothing to signal, but the waiting or running search has been
    // dropped by now all the same.
    if (m_query.isEmpty() && hits().isEmpty())
        return;
    m_query.clear();
    setHits({}, -1);
    emit searchChanged();
}

void ReaderController::dispose()
{
    // Unlike clearSearch, this leaves query and hits in place and emits nothing.
    m_searchTimer->stop();
    m_pendingSearchText.clear();
    m_searchGeneration.invalidate();
}

QString ReaderController::highlightColorAt(qint64 offset) const
{
    const std::optional<Annotation> found = highlightAt(offset);
    // The result is empty both when no highlight covers the offset and when the one found has no
    // colour.
    return found && found->color ? enumName(*found->color) : QString();
}

void ReaderController::toggleBookmarkAt(qint64 chapterPosition, qint64 offset, const QString& quote)
{
    // The returned annotation is not needed here: the views see the change through the list
    // models.
    callGuarded([&] { toggleBookmark(chapterPosition, offset, quote); });
}

void ReaderController::highlightRange(qint64 chapterPosition, const QString& color, qint64 start, qint64 end,
                                      const QString& quote)
{
    callGuarded([&] {
        // A string that names no colour yields no value, and nothing is stored.
        if (const std::optional<HighlightColor> chosen = enumFromName<HighlightColor>(color))
            highlight(chapterPosition, *chosen, start, end, quote);
    });
}

void ReaderController::removeHighlightAt(qint64 offset)
{
    callGuarded([&] {
        // One call removes one highlight: where two overlap, the first in the list goes and the
        // other stays.
        if (const std::optional<Annotation> found = highlightAt(offset))
            deleteAnnotation(*found);
    });
}

void ReaderController::addNoteOn(const QString& body, qint64 chapterPosition, qint64 start, qint64 end,
                                 const QString& quote)
{
    callGuarded([&] { addNote(body, chapterPosition, start, end, quote); });
}

void ReaderController::editNoteById(const QString& id, const QString& text)
{
    callGuarded([&] {
        if (const std::optional<Annotation> note = byId(id))
            editNote(*note, text);
    });
}

void ReaderController::deleteAnnotationById(const QString& id)
{
    callGuarded([&] {
        if (const std::optional<Annotation> annotation = byId(id))
            deleteAnnotation(*annotation);
    });
}

void ReaderController::changeSettings(const QVariantMap& changes)
{
    QJsonObject merged;
    for (const auto& [key, value] : m_settings.toJson())
        merged.insert(key, value);
    const QJsonObject changed = QJsonObject::fromVariantMap(changes);
    // insert replaces a key that is already there, so the changes must come after the current
    // values. Given only textScale, the other fields keep what they have.
    for (auto it = changed.begin(); it != changed.end(); ++it)
        merged.insert(it.key(), it.value());
    updateSettings(ReadingSettings::fromJson(merged));
}

std::optional<Annotation> ReaderController::add(AnnotationKind kind, qint64 chapterPosition, qint64 start, qint64 end,
                                                const QString& quote, std::optional<QString> body,
                                                std::optional<HighlightColor> color)
{
    if (!m_documentId)
        return std::nullopt;
    // Callers get the annotation as the repository returned it, not one put together here.
    const Annotation stored =
        m_repository.add({*m_documentId, kind, start, end, chapterPosition, quote, std::move(body), color});
    refresh();
    return stored;
}

void ReaderController::setAnnotations(const QList<Annotation>& annotations)
{
    // The full list must be set first, because ofKind reads it: filled earlier, the three lists
    // below would hold the previous rows.
    m_annotations.setRows(annotations);
    m_bookmarks.setRows(ofKind(AnnotationKind::bookmark));
    m_highlights.setRows(ofKind(AnnotationKind::highlight));
    m_notes.setRows(ofKind(AnnotationKind::note));
}

QList<Annotation> ReaderController::ofKind(AnnotationKind kind) const
{
    QList<Annotation> found;
    // copy_if keeps the order, so each kind's list is sorted as the full one is.
    std::ranges::copy_if(annotations(), std::back_inserter(found),
                         [kind](const Annotation& annotation) { return annotation.kind == kind; });
    return found;
}

std::optional<Annotation> ReaderController::byId(const QString& id) const
{
    return firstWhereOrNull(annotations(), [&id](const Annotation& annotation) { return annotation.id == id; });
}

// Sets hits and index together, so that the index fits the new list. It emits nothing: each caller
// emits searchChanged afterwards.
void ReaderController::setHits(const QList<SearchHit>& hits, int selected)
{
    m_hits.setRows(hits);
    m_selectedHit = selected;
}

} // namespace lirafon
