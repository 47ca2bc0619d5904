/*
 * Feeds the home screen from the library: a pass at construction and one at each documentsChanged
 * read the document to continue, then fill the recent rows without it.
 */
#include "features/home/home_documents.h"

#include "core/utils/guarded_task.h"
#include "features/home/recent_documents.h"
#include "features/library/library_controller.h"

namespace lirafon {

HomeDocuments::HomeDocuments(LibraryController& library, QObject* parent)
    : QObject(parent), m_library(library), m_recent([&library](const ListedDocument& row) {
          // Read while a view draws: a store error shows no progress.
          double progress = 0.0;
          callGuarded([&] { progress = library.progressOf(row.id(), row.charCount()); });
          return progress;
      })
{
    update();
    connect(&m_library, &LibraryController::documentsChanged, this, [this] { callGuarded([this] { update(); }); });
}

void HomeDocuments::update()
{
    const QVariant continued = m_library.continueReadingValues();
    // With nothing to continue, the value converts to an empty map and the id is empty.
    const QString continueId = continued.toMap().value(u"documentId"_qs).toString();
    m_recent.setRows(recentDocuments(m_library.documents(), continueId));
    // The rows are set on each pass, but the signal goes out only for a different value.
    if (continued != m_continue) {
        m_continue = continued;
        emit continueDocumentChanged();
    }
}

} // namespace lirafon
