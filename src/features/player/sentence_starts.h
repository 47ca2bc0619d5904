#pragma once

#include <QList>
#include <QStringView>

// Where the sentences of a document's text start, for the sentence steps of the player.
namespace lirafon::SentenceStarts {

// Ascending offsets, beginning with 0: after 0, the offset right after every sentence end below
// the text's length. A sentence end is one of . ! ? … with at most one closing " » ” or ) and then
// white space, or a run of line feeds.
QList<qint64> index(QStringView text);

// The first start after `offset`, else max(length - 1, 0).
qint64 next(const QList<qint64>& starts, qint64 offset, qint64 length);
// The last start before `offset - 1`, else 0: from two characters into a sentence back to its
// start, from its start or the character after it to the sentence before.
qint64 previous(const QList<qint64>& starts, qint64 offset);

} // namespace lirafon::SentenceStarts
