#pragma once

#include "core/utils/enum_names.h"

#include <QString>

namespace lirafon {

// What the user works on in a speaking take.
enum class PracticeFocus { voice, pronunciation, text, oratory, slam };

template <>
struct EnumNames<PracticeFocus>
{
    static constexpr std::u16string_view values[] = {u"voice", u"pronunciation", u"text", u"oratory", u"slam"};
    static constexpr PracticeFocus fallback = PracticeFocus::text;
};

QString title(PracticeFocus focus);
QString goal(PracticeFocus focus);
QString tip(PracticeFocus focus);

// The expected pace of a focus, in words per minute, both ends included.
struct PaceRange
{
    int slowest;
    int fastest;
};
PaceRange expectedPace(PracticeFocus focus);

} // namespace lirafon
