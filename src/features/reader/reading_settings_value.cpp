/*
 * Copies the reading settings into plain strings, numbers and flags for the views.
 */
#include "features/reader/reading_settings_value.h"

namespace lirafon {

// The prefix lirafon:: is needed on fontFamily and maxWidth: here the members of those names hide
// the free functions.
ReadingSettingsValue::ReadingSettingsValue(const ReadingSettings& settings)
    : textScale(settings.textScale), lineHeight(settings.lineHeight), typeface(enumName(settings.typeface)),
      fontFamily(lirafon::fontFamily(settings.typeface).value_or(QString())), width(enumName(settings.width)),
      maxWidth(lirafon::maxWidth(settings.width)), justify(settings.justify), followSpeech(settings.followSpeech),
      keepScreenOn(settings.keepScreenOn)
{}

} // namespace lirafon
