/*
 * Offers annotations to QML as rows with one role per field, and to C++ as the plain list behind
 * them. Both read the same m_rows, which setRows brings up to date.
 */
#pragma once

#include "core/utils/keyed_list_model.h"
#include "domain/entities/annotation.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// A list of annotations as the views show them, keyed by id.
class AnnotationListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        AnnotationIdRole = Qt::UserRole + 1,
        KindRole,
        StartOffsetRole,
        EndOffsetRole,
        ChapterPositionRole,
        QuoteRole,
        BodyRole,
        ColorRole,
        CreatedAtRole,
    };

    explicit AnnotationListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    // A reference to the live list: after setRows it shows the new rows, so a caller that needs
    // the old ones must copy them.
    const QList<Annotation>& rows() const { return m_rows; }
    void setRows(const QList<Annotation>& rows);

signals:
    void countChanged();

private:
    QList<Annotation> m_rows;
};

} // namespace lirafon
