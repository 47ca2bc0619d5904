/*
 * Converts UTF-16 to UTF-8 in one pass: wideToUtf8 joins surrogate pairs into code points and
 * appendUtf8 writes each as one to four bytes. One lone surrogate discards all the output so far.
 */
#include "utf16_to_utf8.h"

namespace lirafon::host {

namespace {

bool isHighSurrogate(char32_t unit) noexcept
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) noexcept
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::string wideToUtf8(const Utf16Unit* text)
{
    std::string out;
    if (!text)
        return out;
    for (const Utf16Unit* at = text; *at; ++at) {
        char32_t unit = static_cast<char16_t>(*at);
        if (isLowSurrogate(unit))
            return {};
        if (isHighSurrogate(unit)) {
            // Reading one unit ahead stays inside the text: at worst it is the terminating zero,
            // which is no low surrogate and ends the conversion.
            const char32_t low = static_cast<char16_t>(at[1]);
            if (!isLowSurrogate(low))
                return {};
            // For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which appendUtf8
            // writes as F0 9F 98 80.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            ++at;
        }
        appendUtf8(out, unit);
    }
    return out;
}

} // namespace lirafon::host
