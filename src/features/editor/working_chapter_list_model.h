#pragma once

#include "core/utils/keyed_list_model.h"
#include "domain/entities/document.h"

#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The chapter editor's working list as its cards show it: title, length, whether it was defined
// by hand, and the opening words of its text.
class WorkingChapterListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { TitleRole = Qt::UserRole + 1, LengthRole, UserEditedRole, ExcerptRole };

    using KeyedListModel::KeyedListModel;

    // Rows are matched by where their chapter starts, so a rename, split or merge signals only
    // the cards it changes.
    void setChapters(const QList<Chapter>& chapters, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        // The start offset, and how many chapters before this one start there too.
        std::pair<qint64, int> key;
        QString title;
        qint64 length = 0;
        bool userEdited = false;
        QString excerpt;

        friend bool operator==(const Row&, const Row&) = default;
    };

    QList<Row> m_rows;
};

} // namespace lirafon
