/*
 * Builds row ids from a clock reading and a random number, and checks whether a text has that
 * shape.
 */
#include "core/utils/row_ids.h"

#include "core/utils/clock.h"

namespace lirafon {

RowIdGenerator::RowIdGenerator(const Clock& clock) : m_clock(clock), m_random(QRandomGenerator::securelySeeded()) {}

QString base36Micros(const Clock& clock)
{
    return QString::number(clock.epochMicros(), 36);
}

QString RowIdGenerator::next()
{
    return base36Micros(m_clock) + u'-' + QString::number(m_random.generate(), 36);
}

bool RowIdGenerator::isValid(QStringView id) noexcept
{
    const qsizetype dash = id.indexOf(u'-');
    // At least one character must stand on each side of the first dash. A second dash fails in the
    // loop below, as capitals do.
    if (dash <= 0 || dash == id.size() - 1 || id.size() > 40)
        return false;
    for (qsizetype i = 0; i < id.size(); ++i) {
        if (i == dash)
            continue;
        const char16_t c = id[i].unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return true;
}

} // namespace lirafon
