/*
 * Trims text and tests it for blankness against the one white-space set, for UTF-16 and UTF-8
 * input alike. The views returned point into the caller's text and hold only as long as it does,
 * while the QString form copies. The UTF-8 side decodes one code point at a time at either end and
 * asks the same isSpace as the UTF-16 side.
 */
#include "core/utils/white_space.h"

namespace lirafon::WhiteSpace {

namespace {

// The code point of the valid UTF-8 sequence at `at`.
char32_t codePointAt(std::string_view text, size_t at) noexcept
{
    const auto byte = [&](size_t i) { return char32_t(static_cast<unsigned char>(text[at + i])); };
    const char32_t lead = byte(0);
    if (lead < 0x80)
        return lead;
    if (lead < 0xE0)
        return (lead & 0x1F) << 6 | (byte(1) & 0x3F);
    if (lead < 0xF0)
        return (lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return (lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

bool isSpaceCode(char32_t c) noexcept
{
    // The whole set lies below U+10000; without the range check the cast would cut U+10020 down to
    // U+0020 and take it for a space.
    return c < 0x10000 && isSpace(char16_t(c));
}

bool isContinuation(char c) noexcept
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

QStringView trimmedView(QStringView text) noexcept
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

std::string_view trimmedUtf8View(std::string_view text) noexcept
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpaceCode(codePointAt(text, begin))) {
        ++begin;
        while (begin < end && isContinuation(text[begin]))
            ++begin;
    }
    while (end > begin) {
        // Steps back over continuation bytes to the lead byte before decoding: for text ending in
        // U+00A0, bytes C2 A0, `last` moves from A0 to C2 and both bytes go together.
        size_t last = end - 1;
        while (last > begin && isContinuation(text[last]))
            --last;
        if (!isSpaceCode(codePointAt(text, last)))
            break;
        end = last;
    }
    return text.substr(begin, end - begin);
}

QString trimmed(QStringView text)
{
    return trimmedView(text).toString();
}

bool isBlank(QStringView text) noexcept
{
    for (QChar c : text) {
        if (!isSpace(c))
            return false;
    }
    return true;
}

} // namespace lirafon::WhiteSpace
