#pragma once

#include "core/utils/keyed_list_model.h"
#include "domain/entities/detected_name.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The recurring names of the last analysis, most frequent first, keyed by the name.
class DetectedNameListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { NameRole = Qt::UserRole + 1, CountRole, FirstOffsetRole, ContextRole };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setNames(const QList<DetectedName>& names);

private:
    QList<DetectedName> m_names;
};

} // namespace lirafon
