#pragma once

#include "core/utils/keyed_list_model.h"
#include "domain/entities/key_sentence.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The key sentences of the last analysis, in text order, keyed by their offset.
class KeySentenceListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { TextRole = Qt::UserRole + 1, OffsetRole };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setSentences(const QList<KeySentence>& sentences);

private:
    QList<KeySentence> m_sentences;
};

} // namespace lirafon
