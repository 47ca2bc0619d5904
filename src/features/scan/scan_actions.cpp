/*
 * Saves the scanned pages through the scan controller, then refreshes the library, leaves the scan
 * screen and opens the document. The screen's context is captured before the first wait and passed
 * by value, so the later steps do not need the screen item.
 */
#include "features/scan/scan_actions.h"

#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "features/scan/scan_controller.h"
#include "router/app_router.h"

namespace lirafon {

namespace {

const QString scanPath = u"/scan"_qs;

} // namespace

ScanActions::ScanActions(ScanController& scan, LibraryController& library, LibraryActions& actions, AppRouter& router,
                         QObject* parent)
    : QObject(parent), m_scan(scan), m_library(library), m_actions(actions), m_router(router)
{}

QCoro::Task<> ScanActions::save(ScreenContext screen, QString title)
{
    const Intent intent(this, nullptr);
    // Must come before the save, which reads the title from the controller.
    m_scan.setTitle(title);
    QCoro::Task<std::optional<ImportOutcome>> saving = m_scan.save();
    const std::optional<ImportOutcome> outcome = co_await intent.wait(std::move(saving));
    // None means that nothing was stored, so the user stays on the scan screen with the pages.
    if (!outcome)
        co_return;
    m_library.refresh();
    // The user may have left during the save; popping then would close some other screen.
    if (m_router.location() == scanPath)
        m_router.pop();
    Document document;
    // Either way there is a document to open: the one already stored, or the new one.
    if (const auto* stored = std::get_if<DuplicateDocument>(&*outcome)) {
        document = stored->existing;
        screen.showMessage(screen.strings.call(u"library.duplicateText"_qs));
    } else {
        document = std::get<ImportedDocument>(*outcome).document;
        if (screen.snacks)
            screen.snacks->show(QString::fromUtf16(savedText), SnackTone::success);
    }
    QCoro::Task<> opening = m_actions.openDocument(screen, document.id);
    co_await intent.wait(std::move(opening));
}

void ScanActions::save(QQuickItem* screen, const QString& title)
{
    const ScreenContext context = ScreenContext::of(screen);
    startIntent(this, [this, context, title](Intent) { return save(context, title); });
}

} // namespace lirafon
