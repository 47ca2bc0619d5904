#pragma once

#include "core/utils/enum_names.h"

#include <QString>

namespace lirafon {

// How the passage is used in a speaking take.
enum class SpeakingExercise { readAloud, repeatAfter, fromMemory };

template <>
struct EnumNames<SpeakingExercise>
{
    static constexpr std::u16string_view values[] = {u"readAloud", u"repeatAfter", u"fromMemory"};
    static constexpr SpeakingExercise fallback = SpeakingExercise::readAloud;
};

QString title(SpeakingExercise exercise);
QString instruction(SpeakingExercise exercise);

} // namespace lirafon
