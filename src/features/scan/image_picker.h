#pragma once

#include "features/scan/scan_stage.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace lirafon {

// Takes the photo of a page from the camera or from the user's pictures. The file it gives is a
// copy of our own, upright, at most 2400 px wide, in JPEG at quality 88; the caller owns it and
// deletes it with its page. The user's own picture is only read.
class ImagePicker
{
public:
    virtual ~ImagePicker() = default;

    // None when the user cancelled. Throws AppFailure unreadable when the picture cannot be
    // read, other errors when no picker can be shown or the copy cannot be written.
    virtual QCoro::Task<std::optional<QString>> takePhoto(PageSource source) = 0;
};

} // namespace lirafon
