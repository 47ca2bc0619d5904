#pragma once

#include "data/local/listed_document.h"

#include <QList>
#include <QString>

namespace lirafon {

inline constexpr qsizetype recentDocumentCount = 3;

// The home screen's latest documents: the first three of the library's list (last opened or
// imported first) that are not the document to continue.
QList<ListedDocument> recentDocuments(const QList<ListedDocument>& documents, const QString& continueId);

} // namespace lirafon
