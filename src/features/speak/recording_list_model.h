#pragma once

#include "core/utils/keyed_list_model.h"
#include "features/speak/take_value.h"

#include <QList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The listed takes, newest first, one row per take keyed by its id.
class RecordingListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { TakeIdRole = Qt::UserRole + 1, TakeRole };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setTakes(const QList<VoiceRecording>& takes);

private:
    QList<TakeValue> m_rows;
};

} // namespace lirafon
