#pragma once

#include <QList>
#include <QRandomGenerator>
#include <utility>

namespace lirafon {

// The chance behind a quiz: whole numbers and truth values, injectable so that a test can script
// every draw.
class RandomSource
{
public:
    virtual ~RandomSource();

    // A uniformly drawn integer in [0, n); n is at least 1.
    virtual qsizetype below(qsizetype n) = 0;
    // A fair truth value.
    virtual bool truth() = 0;
};

// Pseudo-random draws from a seed: the same seed gives the same draws.
class SeededRandomSource final : public RandomSource
{
public:
    explicit SeededRandomSource(quint32 seed) : m_generator(seed) {}
    // Seeded from the system, so that no two quizzes are alike.
    static SeededRandomSource fromSystem();

    qsizetype below(qsizetype n) override;
    bool truth() override;

private:
    QRandomGenerator m_generator;
};

// Fisher–Yates from the last position down: for i = n − 1 down to 1 it swaps position i with
// position below(i + 1), so a list of n items takes the draws below(n), below(n − 1), …, below(2),
// in this order. A source whose below(k) gives k − 1 leaves the list as it is.
template <typename T>
void shuffle(QList<T>& list, RandomSource& random)
{
    for (qsizetype i = list.size() - 1; i > 0; --i) {
        const qsizetype j = random.below(i + 1);
        if (j != i)
            list.swapItemsAt(i, j);
    }
}

} // namespace lirafon
