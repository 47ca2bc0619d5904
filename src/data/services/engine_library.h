#pragma once

#include <QString>
#include <QtGlobal>

namespace lirafon {

// The PDF reader, the text recogniser, the AAC writer and the media engine (speech, sound and
// the camera) are libraries of their own (data/engines/<name>.so beside the application library),
// loaded the first time one is needed: linked in, their hundreds of dependencies were mapped and
// relocated before the first frame.
//
// The entry point `entry` of the engine `name`, loaded once for the whole run; null when the
// engine cannot be loaded, with the reason in `failure`. Safe from any thread.
QFunctionPointer engineEntry(const char* name, const char* entry, QString& failure);

// The same entry, typed as the declaration in data/engines/engine_entries.h.
template <auto Declared>
auto engineFunction(const char* name, const char* entry, QString& failure)
{
    return reinterpret_cast<decltype(Declared)>(engineEntry(name, entry, failure));
}

} // namespace lirafon
