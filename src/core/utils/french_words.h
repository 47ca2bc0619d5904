#pragma once

#include <QString>
#include <QStringView>

namespace lirafon::FrenchWords {

// The accent-free lower-case form under which vocabulary words are matched.
QString fold(QStringView text);

} // namespace lirafon::FrenchWords
