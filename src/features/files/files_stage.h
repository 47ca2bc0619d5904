#pragma once

#include "core/utils/enum_names.h"

namespace lirafon {

// What the device shelf is busy with; one thing at a time.
enum class FilesStage {
    idle,
    // The folder chooser is open.
    granting,
    // Folders are being listed.
    scanning,
    // A device file is being turned into a document.
    opening,
};

template <>
struct EnumNames<FilesStage>
{
    static constexpr std::u16string_view values[] = {u"idle", u"granting", u"scanning", u"opening"};
};

} // namespace lirafon
