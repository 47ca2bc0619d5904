#pragma once

#include "core/utils/white_space.h"

#include <QString>

namespace lirafon {

// One photographed page with its recognised (or corrected) text.
struct ScannedPage
{
    // The image file that was recognised.
    QString path;
    QString text;
    // Text blocks the recogniser found, empty ones included.
    qint64 blockCount = 0;

    ScannedPage copyWith(QString newText) const { return {path, std::move(newText), blockCount}; }
    bool isEmpty() const { return WhiteSpace::isBlank(text); }
};

} // namespace lirafon
