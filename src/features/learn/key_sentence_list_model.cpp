/*
 * Serves an analysis's key sentences to QML as a flat list, which setSentences() brings to each
 * new result.
 */
#include "features/learn/key_sentence_list_model.h"

namespace lirafon {

int KeySentenceListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_sentences.size());
}

QVariant KeySentenceListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const KeySentence& sentence = m_sentences[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return sentence.text;
    case OffsetRole:
        return sentence.offset;
    default:
        return {};
    }
}

QHash<int, QByteArray> KeySentenceListModel::roleNames() const
{
    return {{TextRole, "text"}, {OffsetRole, "offset"}};
}

void KeySentenceListModel::setSentences(const QList<KeySentence>& sentences)
{
    // Keyed by offset rather than text, so that a sentence repeated in the document makes distinct
    // rows.
    syncRows(m_sentences, sentences, [](const KeySentence& sentence) { return sentence.offset; });
}

} // namespace lirafon
