#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace lirafon {

// A saved word.
struct VocabularyEntry
{
    QString id;
    // The word as saved, trimmed.
    QString word;
    // Accent-free lower case, unique among entries.
    QString normalised;
    std::optional<QString> documentId;
    std::optional<QString> context;
    std::optional<QString> note;
    // Review box 0 to 5; a new word starts in box 0.
    int box = 0;
    QDateTime dueAt;
    qint64 reviews = 0;
    qint64 successes = 0;
    QDateTime createdAt;

    // A missing argument keeps the old value.
    struct Changes
    {
        std::optional<int> box;
        std::optional<QString> context;
        std::optional<QDateTime> dueAt;
        std::optional<QString> note;
        std::optional<qint64> reviews;
        std::optional<qint64> successes;
    };
    VocabularyEntry copyWith(const Changes& changes) const;
};

// The rule that moves a word between review boxes.
namespace VocabularySchedule {

struct Step
{
    int box;
    QDateTime dueAt;
};

// One box up for a correct answer, one down otherwise, within [0, 5]; due after the new box's
// fixed interval (4 h, 1, 3, 7, 21, 60 days), added without calendar arithmetic.
Step next(int box, bool correct, const QDateTime& now);

} // namespace VocabularySchedule

} // namespace lirafon
