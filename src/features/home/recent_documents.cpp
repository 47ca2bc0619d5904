/*
 * Filters the library's list in its own order: with B to continue, A, B, C, D, E gives A, C, D.
 */
#include "features/home/recent_documents.h"

namespace lirafon {

QList<ListedDocument> recentDocuments(const QList<ListedDocument>& documents, const QString& continueId)
{
    QList<ListedDocument> recent;
    for (const ListedDocument& document : documents) {
        if (recent.size() == recentDocumentCount)
            break;
        if (document.id() != continueId)
            recent.append(document);
    }
    return recent;
}

} // namespace lirafon
