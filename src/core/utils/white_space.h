#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

namespace lirafon::WhiteSpace {

// The white-space set of all text processing: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 and U+FEFF. Qt's own notion
// (QChar::isSpace, QString::trimmed, \s) differs from it, so text code uses these helpers.
constexpr bool isSpace(char16_t c) noexcept
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
           c == 0xFEFF;
}
inline bool isSpace(QChar c) noexcept
{
    return isSpace(c.unicode());
}

// What "\s" matches in an ECMAScript engine: the set above without U+0085. The word split and
// the cut rules that were written as patterns use it.
constexpr bool isRegexSpace(char16_t c) noexcept
{
    return c != 0x85 && isSpace(c);
}

// The text without leading and trailing white space.
QStringView trimmedView(QStringView text) noexcept;
QString trimmed(QStringView text);
// The same for valid UTF-8 text.
std::string_view trimmedUtf8View(std::string_view text) noexcept;
// True when the text is empty or white space only.
bool isBlank(QStringView text) noexcept;

// Character classes for QRegularExpression matching what "\s" and "\S" match in an ECMAScript
// engine: the set above without U+0085.
inline constexpr char16_t regexSpaceClass[] =
    u"[\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]";
inline constexpr char16_t regexNonSpaceClass[] =
    u"[^\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]";

} // namespace lirafon::WhiteSpace
