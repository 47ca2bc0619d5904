/*
 * Computes a word's next review box and due time, and builds updated copies of an entry, without
 * changing the input in either case.
 */
#include "domain/entities/vocabulary_entry.h"

#include <algorithm>

namespace lirafon {

VocabularyEntry VocabularyEntry::copyWith(const Changes& changes) const
{
    VocabularyEntry copy = *this;
    if (changes.box)
        copy.box = *changes.box;
    // An empty change means "keep", so a copy can replace the context but not clear it; the note
    // follows the same rule.
    if (changes.context)
        copy.context = changes.context;
    if (changes.dueAt)
        copy.dueAt = *changes.dueAt;
    if (changes.note)
        copy.note = changes.note;
    if (changes.reviews)
        copy.reviews = *changes.reviews;
    if (changes.successes)
        copy.successes = *changes.successes;
    return copy;
}

namespace VocabularySchedule {

Step next(int box, bool correct, const QDateTime& now)
{
    static constexpr qint64 intervalSeconds[] = {14'400, 86'400, 259'200, 604'800, 1'814'400, 5'184'000};
    // The clamp also keeps the array index valid: a wrong answer in box 0 stays there, due in
    // 14400 seconds.
    const int newBox = std::clamp(box + (correct ? 1 : -1), 0, 5);
    // Fixed spans on the absolute time line: a daylight-saving change does not stretch them.
    return {newBox, now.addSecs(intervalSeconds[newBox])};
}

} // namespace VocabularySchedule

} // namespace lirafon
