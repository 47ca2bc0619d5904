#pragma once

#include <string>
#include <type_traits>

namespace lirafon::host {

// A UTF-16 code unit as the system's wide texts hold it: wchar_t on Windows, char16_t where
// wchar_t is wider.
using Utf16Unit = std::conditional_t<sizeof(wchar_t) == 2, wchar_t, char16_t>;

// The UTF-8 form of a zero-terminated UTF-16 text. Invalid UTF-16 (a lone surrogate) is an
// error: a missing text, an empty one and one that cannot be converted all give an empty text.
std::string wideToUtf8(const Utf16Unit* text);

} // namespace lirafon::host
