/*
 * Serves two flat lists to QML, one of voices and one of languages. Each setter passes its new
 * rows to syncRows with a function that gives a row's key, and the views read the rows back
 * through data() under the names from roleNames(). A language is keyed by its code, while a
 * voice's key is built here because its name may repeat.
 */
#include "features/player/voice_list_models.h"

namespace lirafon {

void VoiceListModel::setVoices(const QList<VoiceOption>& voices)
{
    QList<Row> rows;
    rows.reserve(voices.size());
    QHash<QString, int> seen;
    for (const VoiceOption& voice : voices)
        rows.append({voice.name + u'#' + QString::number(seen[voice.name]++), voice});
    syncRows(m_rows, rows, [](const Row& row) { return row.key; });
}

int VoiceListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant VoiceListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VoiceOption& voice = m_rows[index.row()].voice;
    switch (role) {
    case NameRole:
        return voice.name;
    case Qt::DisplayRole:
    case LabelRole:
        return voice.label();
    case LocaleRole:
        return voice.locale;
    default:
        return {};
    }
}

QHash<int, QByteArray> VoiceListModel::roleNames() const
{
    // Qt::DisplayRole has no name here: a QML delegate reaches the same text as "label".
    return {{NameRole, "name"}, {LabelRole, "label"}, {LocaleRole, "locale"}};
}

void LanguageListModel::setLanguages(const QList<LanguageOption>& languages)
{
    // A language's labels follow from its code alone.
    syncRows(m_rows, languages, [](const LanguageOption& l) { return l.code; });
}

int LanguageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LanguageListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LanguageOption& language = m_rows[index.row()];
    switch (role) {
    case CodeRole:
        return language.code;
    case LabelRole:
        return language.label();
    case Qt::DisplayRole:
    case DetailedLabelRole:
        return language.detailedLabel();
    case FlagRole:
        return language.flag();
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
    return {{CodeRole, "code"}, {LabelRole, "label"}, {DetailedLabelRole, "detailedLabel"}, {FlagRole, "flag"}};
}

} // namespace lirafon
