#pragma once

#include "domain/entities/annotation.h"

#include <QList>
#include <QString>

namespace lirafon {

class AppDatabase;

// A document's bookmarks, highlights and notes. SQLite errors pass unchanged.
class AnnotationDao
{
public:
    explicit AnnotationDao(AppDatabase& database) : m_database(database) {}

    // By start offset.
    QList<Annotation> forDocument(const QString& documentId);
    void insert(const Annotation& annotation);
    // Stores the body, colour and update time; the rest of an annotation never changes.
    void update(const Annotation& annotation);
    void remove(const QString& id);

private:
    AppDatabase& m_database;
};

} // namespace lirafon
