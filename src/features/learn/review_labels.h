#pragma once

#include <QString>

namespace lirafon {

// When a word in a review box comes back, as the quiz feedback and the word rows say it: box 0
// "À revoir aujourd’hui" up to "Acquis" for box 5 and above.
QString reviewLabel(int box);

} // namespace lirafon
