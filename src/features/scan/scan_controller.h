#pragma once

#include "core/errors/app_failure.h"
#include "core/utils/intent.h"
#include "core/widgets/failure_value.h"
#include "data/services/import_outcome.h"
#include "features/scan/image_picker.h"
#include "features/scan/scan_page_list_model.h"
#include "features/scan/scan_stage.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>

namespace lirafon {

class LibraryRepository;
class OcrService;

// The pages of a scan being made: each photo taken or chosen, its recognised text as the user
// corrects it, the title typed, what the scan is busy with and its last failure. It lives for the
// whole run, so the scan screen discards the pages whenever it is left with some.
//
// Each page's photo is a copy of our own; it goes with its page (removed, discarded, saved).
class ScanController : public QObject
{
    Q_OBJECT
    // "idle", "capturing", "reading" or "saving".
    Q_PROPERTY(QString stage READ stageName NOTIFY stageChanged)
    Q_PROPERTY(lirafon::ScanPageListModel* pages READ pagesModel CONSTANT)
    Q_PROPERTY(bool hasPages READ hasPages NOTIFY pagesChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged)
    Q_PROPERTY(int wordCount READ wordCount NOTIFY pagesChanged)
    // "2 pages · 25 mots reconnus".
    Q_PROPERTY(QString summary READ summary NOTIFY pagesChanged)
    // Changes by a discard or a save only: `setTitle` keeps what the field already shows.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY failureChanged)
    Q_PROPERTY(lirafon::FailureValue failure READ failureValue NOTIFY failureChanged)

public:
    ScanController(LibraryRepository& repository, OcrService& ocr, std::unique_ptr<ImagePicker> picker,
                   QObject* parent = nullptr);
    // The photos of pages never saved go.
    ~ScanController() override;

    // Takes a photo, recognises its text and appends the page; a failure is kept, a cancelled
    // photo leaves none. Nothing happens unless idle.
    QCoro::Task<> addPage(PageSource source);
    // Stores the pages as one new document: the new document, or the stored one with the same
    // text; none when nothing was saved (the failure is kept, the pages and the title stay).
    // Nothing happens without pages or unless idle.
    QCoro::Task<std::optional<ImportOutcome>> save();

    // An index outside the list does nothing.
    Q_INVOKABLE void editPage(int index, const QString& text);
    Q_INVOKABLE void removePage(int index);
    // Drops every page, the title and the failure; a page being taken or read is dropped too.
    // Refused while saving.
    Q_INVOKABLE void discard();
    Q_INVOKABLE void setTitle(const QString& text) { m_title = text; }
    Q_INVOKABLE void dismissFailure();
    // `addPage` from a view: "camera" or "gallery".
    Q_INVOKABLE void requestPage(const QString& source);

    // Closes the shared text recogniser (a later recognition makes a new one).
    void dispose();

    ScanStage stage() const { return m_stage; }
    QString stageName() const { return enumName(m_stage); }
    const QList<ScannedPage>& pages() const { return m_pages.rows(); }
    ScanPageListModel* pagesModel() { return &m_pages; }
    bool hasPages() const { return !m_pages.rows().isEmpty(); }
    int pageCount() const { return int(m_pages.rows().size()); }
    int wordCount() const;
    QString summary() const;
    const QString& title() const { return m_title; }
    const std::optional<AppFailure>& failure() const { return m_failure; }
    bool hasFailure() const { return m_failure.has_value(); }
    FailureValue failureValue() const { return m_failure ? FailureValue(*m_failure) : FailureValue(); }

signals:
    void stageChanged();
    void pagesChanged();
    void titleChanged();
    void failureChanged();

private:
    void setStage(ScanStage stage);
    void setFailure(std::optional<AppFailure> failure);
    void setPages(const QList<ScannedPage>& pages);
    QCoro::Task<> pageSteps(Intent intent, PageSource source);

    LibraryRepository& m_repository;
    OcrService& m_ocr;
    std::unique_ptr<ImagePicker> m_picker;
    ScanPageListModel m_pages;
    ScanStage m_stage = ScanStage::idle;
    std::optional<AppFailure> m_failure;
    QString m_title;
    // A discard makes the page being taken or read stale.
    IntentGeneration m_pageRuns;
};

} // namespace lirafon
