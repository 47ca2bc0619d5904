#pragma once

#include "core/utils/keyed_list_model.h"
#include "data/models/voice_option.h"

#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The voices the engine offers for the chosen language, as the voice sheet lists them.
class VoiceListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { NameRole = Qt::UserRole + 1, LabelRole, LocaleRole };

    using KeyedListModel::KeyedListModel;

    void setVoices(const QList<VoiceOption>& voices);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        // The engine may list one name twice: the key counts the repeats.
        QString key;
        VoiceOption voice;
        friend bool operator==(const Row&, const Row&) = default;
    };
    QList<Row> m_rows;
};

// The engine's languages, in their natural order.
class LanguageListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { CodeRole = Qt::UserRole + 1, LabelRole, DetailedLabelRole, FlagRole };

    using KeyedListModel::KeyedListModel;

    void setLanguages(const QList<LanguageOption>& languages);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<LanguageOption> m_rows;
};

} // namespace lirafon
