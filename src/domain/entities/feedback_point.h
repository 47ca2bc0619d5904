#pragma once

#include "core/utils/enum_names.h"

#include <QString>

namespace lirafon {

// A remark that praises, one that warns, one that informs.
enum class FeedbackTone { good, watch, info };

template <>
struct EnumNames<FeedbackTone>
{
    static constexpr std::u16string_view values[] = {u"good", u"watch", u"info"};
};

// One remark of a take review.
struct FeedbackPoint
{
    FeedbackTone tone = FeedbackTone::info;
    QString title;
    QString detail;

    friend bool operator==(const FeedbackPoint&, const FeedbackPoint&) = default;
};

} // namespace lirafon
