#pragma once

#include <QByteArray>

namespace lirafon {

// What goes to the extraction worker: the imported bytes and the position of their
// DocumentFormat in its declaration order (plain values only, so it can cross threads).
struct ExtractionInput
{
    QByteArray bytes;
    int formatIndex = 0;
};

} // namespace lirafon
