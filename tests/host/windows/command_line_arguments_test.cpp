/*
 * Checks how the system's wide argument list becomes UTF-8 strings: the program name is dropped,
 * and the others keep their number and order even when one cannot be converted. Each list holds
 * bare pointers, so the wide strings stay in named variables until the call is done.
 */
#include "command_line_arguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using lirafon::host::argumentsAfterProgramName;
using lirafon::host::Utf16Unit;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Unit texts of the system's wide type, built from UTF-16 literals.
std::basic_string<Utf16Unit> wide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

TEST(CommandLineArguments, DropsTheProgramNameAndKeepsTheOrder)
{
    const auto program = wide(u"C:\\Lirafon\\lirafon.exe");
    const auto first = wide(u"b");
    const auto second = wide(u"a \u00E9");
    const Utf16Unit* arguments[] = {program.c_str(), first.c_str(), second.c_str()};
    // U+00E9 becomes the two bytes C3 A9.
    EXPECT_THAT(argumentsAfterProgramName(arguments, 3), ElementsAre("b", "a \xC3\xA9"));
}

TEST(CommandLineArguments, UnconvertibleArgumentBecomesEmptyInItsPlace)
{
    const auto program = wide(u"lirafon");
    // A low surrogate with no high one before it is not valid UTF-16.
    const std::basic_string<Utf16Unit> broken = {static_cast<Utf16Unit>(0xDC00)};
    const auto last = wide(u"z");
    const Utf16Unit* arguments[] = {program.c_str(), broken.c_str(), last.c_str()};
    EXPECT_THAT(argumentsAfterProgramName(arguments, 3), ElementsAre("", "z"));
}

TEST(CommandLineArguments, NoneAfterTheProgramOrNoListGivesNone)
{
    const auto program = wide(u"lirafon");
    const Utf16Unit* arguments[] = {program.c_str()};
    EXPECT_THAT(argumentsAfterProgramName(arguments, 1), IsEmpty());
    // With a count of 0 there is not even a program name to skip.
    EXPECT_THAT(argumentsAfterProgramName(arguments, 0), IsEmpty());
    EXPECT_THAT(argumentsAfterProgramName(nullptr, 0), IsEmpty());
}

} // namespace
