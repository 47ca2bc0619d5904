#pragma once

#include "core/utils/keyed_list_model.h"
#include "domain/entities/search_hit.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The hits of a search as the search sheet lists them. Hits never overlap, so a hit's start
// is its key.
class SearchHitListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        StartRole = Qt::UserRole + 1,
        EndRole,
        SnippetRole,
        MatchStartRole,
        MatchEndRole,
    };

    explicit SearchHitListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<SearchHit>& rows() const { return m_rows; }
    void setRows(const QList<SearchHit>& rows);

signals:
    void countChanged();

private:
    QList<SearchHit> m_rows;
};

} // namespace lirafon
