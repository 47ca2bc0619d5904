/*
 * Gives tests an opened database in the application's data folder, and sample documents whose
 * fields are fixed except those built from the id and the import time.
 */
#include "support/data_fixture.h"

#include "data/local/app_database.h"

#include <QDir>
#include <QStandardPaths>

namespace lirafon::test {

std::unique_ptr<AppDatabase> openDatabase()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder may not exist yet; mkpath also creates missing parents and accepts an existing
    // folder.
    QDir().mkpath(folder);
    return AppDatabase::open(folder + QStringLiteral("/lirafon.db"));
}

Document sampleDocument(const QString& id, const QDateTime& importedAt)
{
    Document document;
    document.id = id;
    document.title = QStringLiteral("Titre ") + id;
    document.category = DocumentCategory::course;
    document.format = DocumentFormat::pdf;
    document.originalName = QStringLiteral("cours.pdf");
    document.sizeBytes = 1234;
    document.contentHash = QStringLiteral("hash-") + id;
    document.charCount = 100;
    document.wordCount = 20;
    document.importedAt = importedAt;
    return document;
}

} // namespace lirafon::test
