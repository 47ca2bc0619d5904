/*
 * Runs the editing of one document's chapters: a load fills the content, the paragraphs and the
 * working list, edits replace that list in memory, and a save or a new detection goes through the
 * library and then the player. Each replacement of the list passes through setChapters, which
 * keeps the dirty flag, the revision and the list model in step. ChapterEdits computes the edits
 * and returns nothing for a refused one. Saving and resetting do nothing before a successful load;
 * they report their failures as notices, while a failed load lets its exception leave the
 * coroutine.
 */
#include "features/editor/chapter_editor_controller.h"

#include "core/utils/background_work.h"
#include "core/utils/row_ids.h"
#include "data/repositories/library_repository.h"
#include "features/editor/chapter_edits.h"
#include "features/editor/player_reload.h"
#include "features/player/player_controller.h"

#include <QVariantMap>
#include <algorithm>

namespace lirafon {

namespace {

const QString neutralTone = u"neutral"_qs;

QString detectedMessage(qsizetype count)
{
    return count == 1 ? u"1 chapitre détecté."_qs : QString::number(count) + u" chapitres détectés."_qs;
}

} // namespace

ChapterEditorController::ChapterEditorController(LibraryRepository& library, PlayerController& player, QObject* parent)
    : QObject(parent), m_library(library), m_player(player), m_model(std::make_unique<WorkingChapterListModel>())
{}

ChapterEditorController::~ChapterEditorController() = default;

void ChapterEditorController::setDocumentId(const QString& id)
{
    if (id == m_documentId)
        return;
    // Only the id changes here: the content and working list of the earlier document stay until a
    // load succeeds.
    m_documentId = id;
    emit documentIdChanged();
}

FailureValue ChapterEditorController::failureValue() const
{
    return m_failure ? FailureValue(*m_failure) : FailureValue();
}

void ChapterEditorController::setFailure(std::optional<AppFailure> failure)
{
    m_failure = std::move(failure);
    emit stateChanged();
}

void ChapterEditorController::load()
{
    // The id is copied now, so a later setDocumentId does not change what this load reads. The
    // lambda passes it by value into the coroutine, whose frame keeps it across the waits.
    startIntent(this, [this, id = m_documentId](Intent intent) { return loadSteps(intent, id); },
                {.generation = &m_loads});
}

QCoro::Task<> ChapterEditorController::loadSteps(Intent intent, QString id)
{
    // Only a stored row's id goes further, towards the document's files.
    if (!RowIdGenerator::isValid(id))
        throw AppFailure::of(FailureKind::documentMissing);
    QCoro::Task<DocumentContent> opening = m_library.open(id);
    // No member is assigned until both waits are over, so an exception from either leaves the
    // earlier content, paragraphs and list in place.
    DocumentContent content = co_await intent.wait(std::move(opening));
    QFuture<QList<DocumentParagraph>> splitting = BackgroundWork::paragraphs(content.text);
    m_paragraphs = co_await intent.wait(std::move(splitting));
    m_failure.reset();
    // The chapters are copied out before content is moved away, and m_content is set before
    // setChapters, which hands its text to the model. The stateChanged sent there also announces
    // the cleared failure.
    QList<Chapter> chapters = content.chapters;
    m_content = std::move(content);
    setChapters(std::move(chapters), false);
}

void ChapterEditorController::setChapters(QList<Chapter> chapters, bool dirty)
{
    m_chapters = std::move(chapters);
    m_dirty = dirty;
    // Loads and detections count too, so a save that was waiting meanwhile does not put its older
    // list back.
    ++m_revision;
    m_model->setChapters(m_chapters, m_content ? m_content->text : QString());
    emit stateChanged();
}

void ChapterEditorController::edit(std::optional<QList<Chapter>> edited)
{
    // An edit that was carried out marks the list dirty even if it changed nothing visible, such
    // as a rename to the same title.
    if (edited)
        setChapters(std::move(*edited), true);
}

void ChapterEditorController::rename(int index, const QString& title)
{
    edit(ChapterEdits::renamed(m_chapters, index, title));
}

void ChapterEditorController::split(int index)
{
    if (index < 0 || index >= m_chapters.size())
        return;
    const QList<DocumentParagraph> candidates = ChapterEdits::splitCandidates(m_chapters[index], m_paragraphs);
    if (candidates.isEmpty()) {
        emit notice(u"Ce chapitre est trop court pour être coupé."_qs, neutralTone);
        return;
    }
    QVariantList places;
    places.reserve(candidates.size());
    for (const DocumentParagraph& paragraph : candidates)
        places.append(QVariantMap{{u"offset"_qs, paragraph.offset}, {u"text"_qs, paragraph.text}});
    emit splitPlaceWanted(index, places);
}

void ChapterEditorController::splitAt(int index, qint64 offset)
{
    // Only a paragraph's start may open the second part.
    if (index < 0 || index >= m_chapters.size())
        return;
    // The candidates are computed again because the list may have changed since split asked its
    // question; an offset that no longer fits is ignored.
    const QList<DocumentParagraph> candidates = ChapterEdits::splitCandidates(m_chapters[index], m_paragraphs);
    const bool isCandidate = std::any_of(candidates.cbegin(), candidates.cend(),
                                         [offset](const DocumentParagraph& p) { return p.offset == offset; });
    if (isCandidate)
        edit(ChapterEdits::splitAt(m_chapters, index, offset));
}

void ChapterEditorController::mergeWithPrevious(int index)
{
    edit(ChapterEdits::mergedWithPrevious(m_chapters, index));
}

void ChapterEditorController::resetToAutomatic()
{
    if (!m_content)
        return;
    // The id comes from the loaded content, not from m_documentId, which may already name another
    // document.
    startIntent(this, [this, id = m_content->document.id](Intent intent) { return resetSteps(intent, id); },
                {.successClearsFailure = false});
}

QCoro::Task<> ChapterEditorController::resetSteps(Intent intent, QString id)
{
    // What the player needs is taken now: the stored chapters change whether or not the screen
    // stays, and the player follows them even once it is gone.
    QPointer<PlayerController> player = &m_player;
    DocumentContent reloaded = *m_content;
    try {
        QCoro::Task<QList<Chapter>> detecting = m_library.redetectChapters(id);
        QList<Chapter> detected = co_await std::move(detecting);
        reloaded.chapters = detected;
        QCoro::Task<> reloading = PlayerReload::atReachedPlace(player, std::move(reloaded));
        co_await std::move(reloading);
        // The intent is checked only after the detection and the reload, so abandoning it does not
        // keep the player from following. The check must come before the controller's members are
        // used again.
        intent.ensureCurrent();
        // Read before the move, after which the list's size can no longer be relied on.
        const qsizetype count = detected.size();
        setChapters(std::move(detected), false);
        emit notice(detectedMessage(count), neutralTone);
    } catch (const IntentAbandoned&) {
        // An abandoned intent is not a failure to report, so it passes on before the general
        // handler sees it.
        throw;
    } catch (...) {
        if (intent.isCurrent())
            reportError(std::current_exception());
    }
}

void ChapterEditorController::save()
{
    if (!m_content)
        return;
    startIntent(this, [this, id = m_content->document.id](Intent intent) { return saveSteps(intent, id); },
                {.successClearsFailure = false});
}

QCoro::Task<> ChapterEditorController::saveSteps(Intent intent, QString id)
{
    // The guarded pointer becomes null if the player is destroyed during a wait, when a plain
    // reference would dangle.
    QPointer<PlayerController> player = &m_player;
    // Noted before the wait: if it is 4 here and an edit makes it 5 during the reload, the edited
    // list stays and remains dirty.
    const quint64 revision = m_revision;
    // The list as stored: numbered in order, every chapter defined by hand.
    QList<Chapter> stored = ChapterEdits::renumbered(m_chapters);
    for (Chapter& chapter : stored)
        chapter.isUserEdited = true;
    DocumentContent reloaded = *m_content;
    reloaded.chapters = stored;
    try {
        // The player is reloaded only once the chapters are saved. An exception from either step
        // skips setChapters, so the working list keeps its dirty flag.
        m_library.saveChapters(id, stored);
        QCoro::Task<> reloading = PlayerReload::atReachedPlace(player, std::move(reloaded));
        co_await std::move(reloading);
        intent.ensureCurrent();
        // Edits made while the player reloaded stay unsaved.
        if (revision == m_revision)
            setChapters(std::move(stored), false);
        emit notice(u"Chapitres enregistrés."_qs, neutralTone);
    } catch (const IntentAbandoned&) {
        throw;
    } catch (...) {
        if (intent.isCurrent())
            reportError(std::current_exception());
    }
}

void ChapterEditorController::reportError(std::exception_ptr error)
{
    // m_failure is left alone, so the working list can stay on screen while the notice tells of
    // the error.
    emit notice(AppFailure::fromException(error).title(), u"error"_qs);
}

} // namespace lirafon
