#pragma once

#include "domain/entities/search_hit.h"

#include <QList>
#include <QStringView>

namespace lirafon::DocumentSearch {

inline constexpr qsizetype maxHits = 200;

// Every occurrence of the trimmed query in the text, ignoring case and accents, in text order,
// without overlaps and at most maxHits; none for a query shorter than two units once folded.
QList<SearchHit> find(QStringView text, QStringView query);

} // namespace lirafon::DocumentSearch
