#pragma once

#include "core/utils/keyed_list_model.h"
#include "domain/entities/document.h"

#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The loaded document's chapters, in order, as the chapter sheet lists them.
class ChapterListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { PositionRole = Qt::UserRole + 1, TitleRole, StartOffsetRole, EndOffsetRole };

    using KeyedListModel::KeyedListModel;

    void setChapters(const QList<Chapter>& chapters);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Chapter> m_rows;
};

} // namespace lirafon
