#pragma once

#include "core/utils/enum_names.h"

namespace lirafon {

// What the page scan is busy with; only idle takes a new page or a save.
enum class ScanStage {
    idle,
    // The photo is being taken or chosen.
    capturing,
    // Its text is being recognised.
    reading,
    saving,
};

template <>
struct EnumNames<ScanStage>
{
    static constexpr std::u16string_view values[] = {u"idle", u"capturing", u"reading", u"saving"};
};

// Where a page's photo comes from.
enum class PageSource { camera, gallery };

template <>
struct EnumNames<PageSource>
{
    static constexpr std::u16string_view values[] = {u"camera", u"gallery"};
};

} // namespace lirafon
