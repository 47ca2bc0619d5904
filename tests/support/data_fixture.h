#pragma once

#include "domain/entities/document.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace lirafon {
class AppDatabase;
}

namespace lirafon::test {

// The database at its usual place in the test's own application folder.
std::unique_ptr<AppDatabase> openDatabase();

// A document row as an import stores it: never opened, its hash made from its id.
Document sampleDocument(const QString& id, const QDateTime& importedAt = QDateTime(QDate(2026, 3, 1), QTime(8, 0)));

} // namespace lirafon::test
