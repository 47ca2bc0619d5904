/*
 * Flattens a stored take into plain values for its tile and words its length.
 */
#include "features/speak/take_value.h"

namespace lirafon {

// A missing pace or quote becomes 0 or "", so read the has... flags to tell it from a real value.
TakeValue::TakeValue(const VoiceRecording& take)
    : id(take.id), exercise(enumName(take.exercise)), exerciseTitle(title(take.exercise)), focus(enumName(take.focus)),
      focusTitle(title(take.focus)), seconds(std::chrono::duration_cast<std::chrono::seconds>(take.duration).count()),
      hasWordsPerMinute(take.wordsPerMinute().has_value()), wordsPerMinute(take.wordsPerMinute().value_or(0)),
      createdAt(take.createdAt), hasQuote(take.quote.has_value()), quote(take.quote.value_or(QString()))
{}

QString TakeValue::durationLabel() const
{
    if (seconds < 60)
        return u"%1 s"_qs.arg(seconds);
    // The remainder is zero-padded to two digits: 125 gives 2 and 5, shown as "2 min 05 s".
    return u"%1 min %2 s"_qs.arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

} // namespace lirafon
