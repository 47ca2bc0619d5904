#pragma once

#include "features/learn/random_source.h"

#include <QList>

namespace lirafon::test {

// Draws that a test sets out in advance. Once the script runs out, below(n) gives n − 1, which
// leaves a shuffle as it is, and truth() gives false.
class ScriptedRandomSource final : public RandomSource
{
public:
    explicit ScriptedRandomSource(QList<qsizetype> integers = {}, QList<bool> truths = {})
        : m_integers(std::move(integers)), m_truths(std::move(truths))
    {}

    qsizetype below(qsizetype n) override
    {
        if (m_integers.isEmpty())
            return n - 1;
        return std::min(m_integers.takeFirst(), n - 1);
    }
    bool truth() override { return !m_truths.isEmpty() && m_truths.takeFirst(); }

private:
    QList<qsizetype> m_integers;
    QList<bool> m_truths;
};

} // namespace lirafon::test
