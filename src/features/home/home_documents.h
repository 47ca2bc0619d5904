#pragma once

#include "features/library/document_list_model.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

class LibraryController;

// What the home screen shows of the library: the document to continue and the latest others,
// read again whenever the library's list is.
class HomeDocuments : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The last opened document as the list's rows give it (its progress as stored), or null
    // when none was ever opened.
    Q_PROPERTY(QVariant continueDocument READ continueDocument NOTIFY continueDocumentChanged)
    Q_PROPERTY(lirafon::DocumentListModel* recent READ recentModel CONSTANT)

public:
    HomeDocuments(LibraryController& library, QObject* parent = nullptr);
    // Over the application's library.
    explicit HomeDocuments(QObject* parent = nullptr);

    QVariant continueDocument() const { return m_continue; }
    DocumentListModel* recentModel() { return &m_recent; }

signals:
    void continueDocumentChanged();

private:
    void update();

    LibraryController& m_library;
    QVariant m_continue;
    DocumentListModel m_recent;
};

} // namespace lirafon
