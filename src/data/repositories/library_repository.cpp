/*
 * Joins the rows kept through m_dao with the texts and audio kept through m_fileStore. Opening,
 * saving and redetecting check what they need first and throw an AppFailure before any row
 * changes. A save derives the counts and chapters from the same string it writes to the file, so
 * the three describe one text. The edited flag on chapters links the methods: saveChapters sets
 * it, and saveText reads it to choose between fitting the list and detecting it anew.
 */
#include "data/repositories/library_repository.h"

#include "core/errors/app_failure.h"
#include "core/utils/background_work.h"
#include "core/utils/chapter_detector.h"
#include "core/utils/clock.h"
#include "core/utils/row_ids.h"
#include "core/utils/text_segmenter.h"
#include "core/utils/white_space.h"
#include "data/local/file_store.h"

#include <QCoro/QCoroFuture>
#include <algorithm>

namespace lirafon {

LibraryRepository::LibraryRepository(AppDatabase& database, const FileStore& fileStore, FilePickerService picker,
                                     const Clock& clock)
    : m_dao(database), m_fileStore(fileStore), m_picker(picker), m_clock(clock), m_ids(clock)
{}

QCoro::Task<DocumentContent> LibraryRepository::open(QString id)
{
    const std::optional<Document> document = m_dao.findById(id);
    if (!document)
        throw AppFailure::of(FailureKind::documentMissing);
    // A long text takes a while to read and decode.
    QFuture<std::optional<QString>> reading =
        BackgroundWork::onWorker([store = m_fileStore, id] { return store.readDocumentText(id); });
    // The coroutine is suspended here while the worker reads; id is taken by value, so it outlives
    // the wait.
    std::optional<QString> text = co_await reading;
    // White space alone is a text; nothing at all is a lost one.
    if (!text || text->isEmpty())
        throw AppFailure::of(FailureKind::documentMissing);
    // One time serves both the row and the returned document, which was read before the row was
    // stamped.
    const QDateTime now = m_clock.now();
    m_dao.markOpened(id, now);
    co_return DocumentContent{document->copyWith(now), std::move(*text), m_dao.chaptersOf(id), m_dao.positionOf(id)};
}

void LibraryRepository::savePosition(const QString& id, ReadingPosition position)
{
    if (!position.updatedAt)
        position.updatedAt = m_clock.now();
    m_dao.savePosition(id, position);
}

QCoro::Task<DocumentContent> LibraryRepository::saveText(QString id, QString text)
{
    const std::optional<Document> document = m_dao.findById(id);
    if (!document)
        throw AppFailure::of(FailureKind::documentMissing);
    if (WhiteSpace::isBlank(text))
        throw AppFailure::of(FailureKind::emptyDocument);

    m_fileStore.writeText(id, text);
    m_dao.updateTextCounts(id, text.size(), TextSegmenter::countWords(text));
    const QList<Chapter> stored = m_dao.chaptersOf(id);
    // One edited chapter is enough to keep the whole list.
    const bool handEdited = std::any_of(stored.begin(), stored.end(), [](const Chapter& c) { return c.isUserEdited; });
    const QList<Chapter> chapters = handEdited ? clampChapters(stored, text.size()) : ChapterDetector::detect({}, text);
    m_dao.replaceChapters(id, chapters);

    co_return DocumentContent{m_dao.findById(id).value_or(*document), std::move(text), chapters, m_dao.positionOf(id)};
}

QList<Chapter> LibraryRepository::clampChapters(const QList<Chapter>& chapters, qint64 length)
{
    QList<Chapter> kept;
    for (const Chapter& chapter : chapters) {
        if (chapter.startOffset >= length)
            continue;
        // The skip above ensures startOffset < length, the ordered bounds std::clamp requires.
        // With length 200, chapters 0-100, 100-250 and 250-400 become 0-100 and 100-200.
        kept.append({kept.size(), chapter.title, chapter.startOffset,
                     std::clamp(chapter.endOffset, chapter.startOffset, length), chapter.isUserEdited});
    }
    // Happens when the text was cut to before the first chapter's start. The true flag keeps the
    // next save on the fitting branch.
    if (kept.isEmpty())
        return {{0, QStringLiteral("Document"), 0, length, true}};
    // Matters when the text grew: a last chapter ending at 400 is stretched to 500 for a length of
    // 500.
    kept.last().endOffset = length;
    return kept;
}

void LibraryRepository::saveChapters(const QString& id, const QList<Chapter>& chapters)
{
    QList<Chapter> edited;
    for (const Chapter& chapter : chapters)
        edited.append({edited.size(), chapter.title, chapter.startOffset, chapter.endOffset, true});
    m_dao.replaceChapters(id, edited);
}

QCoro::Task<QList<Chapter>> LibraryRepository::redetectChapters(QString id)
{
    const std::optional<QString> text = m_fileStore.readDocumentText(id);
    if (!text || text->isEmpty())
        throw AppFailure::of(FailureKind::documentMissing);
    const QList<Chapter> chapters = ChapterDetector::detect({}, *text);
    m_dao.replaceChapters(id, chapters);
    co_return chapters;
}

QCoro::Task<> LibraryRepository::deleteDocument(QString id)
{
    // The takes' rows go with the document's; their audio files would otherwise stay behind.
    const QStringList takes = m_dao.takeIdsOf(id);
    // The row goes before the files, so an exception here leaves the files in place.
    m_dao.deleteDocument(id);
    m_fileStore.deleteDocument(id);
    for (const QString& take : takes) {
        // Only ids of ours name a file under recordings.
        if (RowIdGenerator::isValid(take))
            m_fileStore.deleteTake(take);
    }
    co_return;
}

} // namespace lirafon
