/*
 * Maps a review box to its fixed French label.
 */
#include "features/learn/review_labels.h"

#include <algorithm>
#include <array>

namespace lirafon {

QString reviewLabel(int box)
{
    static const std::array<QString, 6> labels = {
        u"À revoir aujourd’hui"_qs,  u"Revu demain"_qs,          u"Revu dans 3 jours"_qs,
        u"Revu dans une semaine"_qs, u"Revu dans 3 semaines"_qs, u"Acquis"_qs,
    };
    // Clamped to 0–5, so box -1 reads the first label and box 9 reads "Acquis".
    return labels[std::clamp(box, 0, int(labels.size()) - 1)];
}

} // namespace lirafon
