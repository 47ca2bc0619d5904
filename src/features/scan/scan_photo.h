#pragma once

#include <QString>

namespace lirafon::ScanPhoto {

inline constexpr int maxWidth = 2400;
inline constexpr int jpegQuality = 88;

// Writes the picture at `source` into `folder` (made when missing) as a new JPEG file: turned
// upright as its EXIF orientation says, scaled down to at most 2400 px wide, at quality 88.
// Returns the new file; the source is only read. Throws AppFailure unreadable when the picture
// cannot be read, std::runtime_error when the copy cannot be written (nothing is left then).
QString copyInto(const QString& source, const QString& folder);

// Deletes the files of the folder (copies that no page holds any more); the folder stays.
void clearFolder(const QString& folder);

} // namespace lirafon::ScanPhoto
