/*
 * Pins how darkTitleBarFor maps an optional number to an optional choice: 0 gives dark, 1 and 2
 * give light, nothing gives nothing.
 */
#include "title_bar_choice.h"

#include <gtest/gtest.h>

using lirafon::host::darkTitleBarFor;

namespace {

TEST(TitleBarChoice, DarkExactlyWhenAppsDoNotUseTheLightTheme)
{
    EXPECT_EQ(darkTitleBarFor(0u), true);
    EXPECT_EQ(darkTitleBarFor(1u), false);
    EXPECT_EQ(darkTitleBarFor(2u), false);
}

TEST(TitleBarChoice, UnreadValueLeavesTheSystemDefault)
{
    EXPECT_EQ(darkTitleBarFor(std::nullopt), std::nullopt);
}

} // namespace
