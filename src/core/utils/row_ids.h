#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringView>

namespace lirafon {

class Clock;

// Ids of stored rows: the current time in microseconds in base 36, "-", and a random number
// below 2^32 in base 36. Each repository keeps a generator of its own.
class RowIdGenerator
{
public:
    explicit RowIdGenerator(const Clock& clock);

    QString next();

    // True for a text of the form above; ids are checked with it before a path is built from one.
    static bool isValid(QStringView id) noexcept;

private:
    const Clock& m_clock;
    QRandomGenerator m_random;
};

// The current time in microseconds in base 36, as ids and cache names use it.
QString base36Micros(const Clock& clock);

} // namespace lirafon
