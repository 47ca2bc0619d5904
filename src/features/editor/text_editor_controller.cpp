/*
 * Loads a document, lends out one section of its text for editing and stores the whole text with
 * that section replaced. A load fills m_content and shows section 0, which sets the start, the
 * baseline and the current text together. Edits change only the current text, and the dirty flag
 * follows from comparing it with the baseline. A save overwrites the range that begins at
 * m_sectionStart and is as long as the baseline, so these two must keep describing the same place
 * in m_content.
 */
#include "features/editor/text_editor_controller.h"

#include "core/utils/row_ids.h"
#include "data/repositories/library_repository.h"
#include "features/editor/player_reload.h"
#include "features/player/player_controller.h"

#include <algorithm>

namespace lirafon {

TextEditorController::TextEditorController(LibraryRepository& library, PlayerController& player, QObject* parent)
    : QObject(parent), m_library(library), m_player(player), m_sections(std::make_unique<ChapterListModel>())
{}

TextEditorController::~TextEditorController() = default;

void TextEditorController::setDocumentId(const QString& id)
{
    if (id == m_documentId)
        return;
    m_documentId = id;
    emit documentIdChanged();
}

FailureValue TextEditorController::failureValue() const
{
    return m_failure ? FailureValue(*m_failure) : FailureValue();
}

void TextEditorController::setFailure(std::optional<AppFailure> failure)
{
    m_failure = std::move(failure);
    emit stateChanged();
}

void TextEditorController::load()
{
    // The id is copied here, so a later setDocumentId does not change which document this load
    // reads.
    startIntent(this, [this, id = m_documentId](Intent intent) { return loadSteps(intent, id); },
                {.generation = &m_loads});
}

QCoro::Task<> TextEditorController::loadSteps(Intent intent, QString id)
{
    // Only a stored row's id goes further, towards the document's files.
    if (!RowIdGenerator::isValid(id))
        throw AppFailure::of(FailureKind::documentMissing);
    QCoro::Task<DocumentContent> opening = m_library.open(id);
    DocumentContent content = co_await intent.wait(std::move(opening));
    // Nothing is replaced until the opening has succeeded: if it throws, the previous content and
    // section are still in place.
    m_failure.reset();
    m_content = std::move(content);
    m_sections->setChapters(m_content->chapters);
    emit stateChanged();
    showSection(0);
}

void TextEditorController::showSection(int index)
{
    if (!m_content)
        return;
    const QList<Chapter>& chapters = m_content->chapters;
    const qint64 length = m_content->text.size();
    qint64 start = 0;
    qint64 end = length;
    if (!chapters.isEmpty()) {
        if (index < 0 || index >= chapters.size())
            return;
        // Offsets beyond the text are cut back so that sliced stays in range: in a text of 100, a
        // chapter from 80 to 130 gives 80 to 100. An end before the start gives an empty section.
        start = std::clamp<qint64>(chapters[index].startOffset, 0, length);
        end = std::clamp<qint64>(chapters[index].endOffset, start, length);
    } else {
        index = 0;
    }
    m_sectionStart = start;
    m_baseline = m_content->text.sliced(start, end - start);
    m_text = m_baseline;
    if (index != m_sectionIndex) {
        m_sectionIndex = index;
        emit sectionIndexChanged();
    }
    emit baselineChanged();
    updateDirty();
    // Sent last, once the baseline and the dirty flag are up to date, and also when the same
    // section is shown again, which drops its edits.
    emit sectionShown();
}

void TextEditorController::edit(const QString& text)
{
    m_text = text;
    updateDirty();
}

void TextEditorController::updateDirty()
{
    // Lengths first: a long section is compared in full only when its length is back to the
    // baseline's.
    const bool dirty = m_text.size() != m_baseline.size() || m_text != m_baseline;
    if (dirty == m_dirty)
        return;
    m_dirty = dirty;
    emit dirtyChanged();
}

void TextEditorController::setSaving(bool saving)
{
    m_saving = saving;
    emit stateChanged();
}

void TextEditorController::save()
{
    if (!m_content || m_saving)
        return;
    QString edited = m_text;
    QString text = m_content->text;
    // Works on a copy, so m_content stays as loaded until the write succeeds. With "abcdef", start
    // 2, baseline "cd" and edited "XYZ", the result is "abXYZef".
    text.replace(m_sectionStart, m_baseline.size(), edited);
    setSaving(true);
    startIntent(this,
                [this, id = m_content->document.id, text = std::move(text), edited = std::move(edited)](Intent intent) {
                    return saveSteps(intent, id, text, edited);
                },
                {.successClearsFailure = false});
}

QCoro::Task<> TextEditorController::saveSteps(Intent intent, QString id, QString text, QString edited)
{
    // Taken before the first suspension: until ensureCurrent below, the steps use only locals and
    // parameters, since this controller may no longer exist.
    QPointer<PlayerController> player = &m_player;
    try {
        QCoro::Task<DocumentContent> saving = m_library.saveText(id, std::move(text));
        DocumentContent saved = co_await std::move(saving);
        // The player follows the stored text even when the screen is gone by then.
        if (player && PlayerReload::holds(*player, id)) {
            QCoro::Task<> opening = player->open(saved);
            co_await std::move(opening);
        }
        intent.ensureCurrent();
        // The field goes on editing what it holds: the same start, the edited length. Only
        // another chip takes a range from the new chapters.
        m_content = std::move(saved);
        m_sections->setChapters(m_content->chapters);
        const int last = std::max<int>(int(m_content->chapters.size()) - 1, 0);
        // The stored text can come back with fewer chapters: index 4 with 3 chapters becomes 2,
        // and no chapters gives 0.
        if (const int clamped = std::clamp(m_sectionIndex, 0, last); clamped != m_sectionIndex) {
            m_sectionIndex = clamped;
            emit sectionIndexChanged();
        }
        m_baseline = std::move(edited);
        emit baselineChanged();
        updateDirty();
        setSaving(false);
        emit notice(u"Texte enregistré."_qs, u"neutral"_qs);
    } catch (const IntentAbandoned&) {
        // Passed on before the general handler, which would otherwise swallow it.
        throw;
    } catch (...) {
        // Members may be touched only while the intent is current. After a failed write the
        // baseline and the typed text are unchanged, so the save can be tried again.
        if (intent.isCurrent()) {
            setSaving(false);
            emit notice(AppFailure::fromException(std::current_exception()).title(), u"error"_qs);
        }
    }
}

} // namespace lirafon
