/*
 * Draws from Qt's generator, seeded by the caller or from the system.
 */
#include "features/learn/random_source.h"

namespace lirafon {

RandomSource::~RandomSource() = default;

SeededRandomSource SeededRandomSource::fromSystem()
{
    return SeededRandomSource(QRandomGenerator::system()->generate());
}

qsizetype SeededRandomSource::below(qsizetype n)
{
    // The bound is exclusive: n = 3 gives 0, 1 or 2.
    return qsizetype(m_generator.bounded(quint64(n)));
}

bool SeededRandomSource::truth()
{
    return m_generator.bounded(2u) == 1;
}

} // namespace lirafon
