/*
 * Holds the pages of a scan from photo to stored document. The stage keeps the work to one task at
 * a time, as addPage and save start only when it is idle. addPage takes a photo, reads its text
 * and appends a page; save hands all pages to the repository and empties the list once they are
 * stored. Each listed page owns its photo file, which is deleted when the page is removed,
 * discarded or stored, or when the controller goes.
 */
#include "features/scan/scan_controller.h"

#include "core/utils/text_segmenter.h"
#include "data/repositories/library_repository.h"
#include "data/services/ocr_service.h"
#include "features/scan/scan_summary.h"

#include <QFile>

namespace lirafon {

namespace {

void deletePhotos(const QList<ScannedPage>& pages)
{
    for (const ScannedPage& page : pages)
        QFile::remove(page.path);
}

} // namespace

ScanController::ScanController(LibraryRepository& repository, OcrService& ocr, std::unique_ptr<ImagePicker> picker,
                               QObject* parent)
    : QObject(parent), m_repository(repository), m_ocr(ocr), m_picker(std::move(picker))
{}

ScanController::~ScanController()
{
    deletePhotos(m_pages.rows());
}

QCoro::Task<> ScanController::addPage(PageSource source)
{
    if (m_stage != ScanStage::idle)
        co_return;
    setFailure(std::nullopt);
    setStage(ScanStage::capturing);
    // Ties this run to m_pageRuns, which discard invalidates; after each wait, isCurrent tells
    // whether the result is still wanted.
    const Intent intent(this, &m_pageRuns);
    // The photo until it becomes a page.
    std::optional<QString> photo;
    std::optional<AppFailure> failure;
    try {
        QCoro::Task<std::optional<QString>> taking = m_picker->takePhoto(source);
        photo = co_await std::move(taking);
        // No photo means the user cancelled: nothing is read and the stage returns to idle without
        // a failure.
        if (photo && intent.isCurrent()) {
            setStage(ScanStage::reading);
            QCoro::Task<ScannedPage> reading = m_ocr.read(*photo);
            const ScannedPage page = co_await std::move(reading);
            // A page without text is not added. Its photo stays set here and is deleted below.
            if (intent.isCurrent() && page.isEmpty()) {
                failure = AppFailure::of(FailureKind::noTextOnPage);
            } else if (intent.isCurrent()) {
                QList<ScannedPage> pages = m_pages.rows();
                pages.append(page);
                setPages(pages);
                // The page owns the file from here on; left set, the photo would be deleted below.
                photo.reset();
            }
        }
    } catch (...) {
        // Errors of the picker and of the text reading both end up here and are shown the same
        // way.
        failure = AppFailure::fromException(std::current_exception());
    }
    if (photo)
        QFile::remove(*photo);
    // A discard while the page was taken or read dropped it; the controller may be gone.
    if (!intent.isCurrent())
        co_return;
    setFailure(failure);
    setStage(ScanStage::idle);
}

QCoro::Task<std::optional<ImportOutcome>> ScanController::save()
{
    if (!hasPages() || m_stage != ScanStage::idle)
        co_return std::nullopt;
    setStage(ScanStage::saving);
    setFailure(std::nullopt);
    const Intent intent(this, nullptr);
    // Local copies, so that deleting the photos after the wait does not rely on the controller's
    // members.
    const QList<ScannedPage> pages = m_pages.rows();
    const QString title = m_title;
    std::optional<ImportOutcome> outcome;
    std::optional<AppFailure> failure;
    try {
        QCoro::Task<ImportOutcome> importing = m_repository.importScan(pages, title);
        outcome = co_await std::move(importing);
    } catch (...) {
        failure = AppFailure::fromException(std::current_exception());
    }
    // Stored with the document (or already there with the stored one): our photos are done.
    if (outcome)
        deletePhotos(pages);
    // Below this point members are used again, so a run that is no longer current must stop here.
    if (!intent.isCurrent())
        co_return std::nullopt;
    if (outcome) {
        setPages({});
        m_title.clear();
        emit titleChanged();
    } else {
        // Pages, photos and title are kept after a failure, so the user can save again.
        setFailure(failure);
    }
    setStage(ScanStage::idle);
    co_return outcome;
}

void ScanController::editPage(int index, const QString& text)
{
    // With 3 pages, indexes 0 to 2 are accepted; others are ignored.
    if (index < 0 || index >= pageCount())
        return;
    QList<ScannedPage> pages = m_pages.rows();
    pages[index] = pages[index].copyWith(text);
    setPages(pages);
}

void ScanController::removePage(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    QList<ScannedPage> pages = m_pages.rows();
    // takeAt shortens the local copy and hands over the removed page, whose path names the file to
    // delete.
    QFile::remove(pages.takeAt(index).path);
    setPages(pages);
}

void ScanController::discard()
{
    // The save under way was given these pages, and their photos must last until it ends.
    if (m_stage == ScanStage::saving)
        return;
    // Without this, an addPage still waiting would append its page to the emptied list. It deletes
    // its own photo, which is not among the pages yet.
    m_pageRuns.invalidate();
    deletePhotos(m_pages.rows());
    setPages({});
    if (!m_title.isEmpty()) {
        m_title.clear();
        emit titleChanged();
    }
    setFailure(std::nullopt);
    setStage(ScanStage::idle);
}

void ScanController::dismissFailure()
{
    setFailure(std::nullopt);
}

void ScanController::requestPage(const QString& source)
{
    // A name that matches no source counts as the gallery.
    const PageSource from = enumFromName(QStringView(source), PageSource::gallery);
    startIntent(this, [this, from](Intent) { return addPage(from); });
}

void ScanController::dispose()
{
    m_ocr.dispose();
}

int ScanController::wordCount() const
{
    // Counted from the current texts at each call, so edits are included: pages of 120 and 80
    // words give 200.
    qsizetype words = 0;
    for (const ScannedPage& page : m_pages.rows())
        words += TextSegmenter::countWords(page.text);
    return int(words);
}

QString ScanController::summary() const
{
    return scanSummary(pageCount(), wordCount());
}

void ScanController::setStage(ScanStage stage)
{
    if (stage == m_stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

void ScanController::setFailure(std::optional<AppFailure> failure)
{
    // Silent only when there was no failure and there is none now. Two failures are not compared,
    // so a repeated one is announced again.
    if (!failure && !m_failure)
        return;
    m_failure = std::move(failure);
    emit failureChanged();
}

void ScanController::setPages(const QList<ScannedPage>& pages)
{
    m_pages.setRows(pages);
    // Emitted at each call: an edit keeps the number of pages but may change the word count and
    // the summary.
    emit pagesChanged();
}

} // namespace lirafon
