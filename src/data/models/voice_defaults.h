#pragma once

#include "data/models/voice_option.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace lirafon::VoiceDefaults {

// The first voice whose lower-cased name contains "local" and not "network".
std::optional<VoiceOption> voiceFor(const QList<VoiceOption>& voices);

// The engine language that best fits the first preferred tag that has any language in common:
// an exact tag, else the tag's region, else the language's own country (fr: FR), else one without
// a region, else the first of that language. Tags compare lower-cased with "_" read as "-".
std::optional<LanguageOption> languageFor(const QList<LanguageOption>& languages, const QStringList& preferredTags);

} // namespace lirafon::VoiceDefaults
