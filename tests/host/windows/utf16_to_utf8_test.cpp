/*
 * Feeds wideToUtf8 short UTF-16 texts from a table through one parameterized test and compares the
 * UTF-8 bytes. A malformed surrogate is expected to empty the whole result, not just to drop the
 * bad unit.
 */
#include "utf16_to_utf8.h"

#include <gtest/gtest.h>
#include <vector>

using lirafon::host::Utf16Unit;
using lirafon::host::wideToUtf8;

namespace {

struct Conversion
{
    const char* name;
    std::vector<char16_t> utf16; // without the terminating zero
    std::string utf8;
};

void PrintTo(const Conversion& conversion, std::ostream* out)
{
    *out << conversion.name;
}

class Utf16ToUtf8Test : public testing::TestWithParam<Conversion>
{};

TEST_P(Utf16ToUtf8Test, ConvertsOrGivesAnEmptyText)
{
    std::vector<Utf16Unit> text(GetParam().utf16.begin(), GetParam().utf16.end());
    // The converter gets only a pointer, so this zero is what ends the text. The empty case passes
    // a lone zero, unlike the null pointer tested below.
    text.push_back(0);
    EXPECT_EQ(wideToUtf8(text.data()), GetParam().utf8);
}

// For the pair 0xD83D, 0xDE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes four bytes.
INSTANTIATE_TEST_SUITE_P(Texts, Utf16ToUtf8Test,
                         testing::Values(Conversion{"ascii", {u'a', u'b'}, "ab"},
                                         Conversion{"two and three bytes", {0x00E9, 0x20AC}, "\xC3\xA9\xE2\x82\xAC"},
                                         Conversion{"surrogate pair", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
                                         Conversion{"last code point", {0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF"},
                                         Conversion{"lone high surrogate at the end", {u'a', 0xD83D}, ""},
                                         Conversion{"high surrogate before a letter", {0xD83D, u'a'}, ""},
                                         Conversion{"lone low surrogate", {u'a', 0xDE00, u'b'}, ""},
                                         Conversion{"two high surrogates", {0xD83D, 0xD83D, 0xDE00}, ""},
                                         Conversion{"empty", {}, ""}));

TEST(Utf16ToUtf8, MissingTextGivesAnEmptyOne)
{
    EXPECT_EQ(wideToUtf8(nullptr), "");
}

} // namespace
