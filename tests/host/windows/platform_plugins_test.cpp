/*
 * Collects the names that registerPlatformPlugins hands to its callback, in call order, and
 * compares the whole list, so an extra, missing or repeated name fails.
 */
#include "platform_plugins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

TEST(PlatformPlugins, RegistersTheFourPluginsOnceEachInOrder)
{
    std::vector<std::string> registered;
    lirafon::host::registerPlatformPlugins([&](const char* name) { registered.emplace_back(name); });
    EXPECT_THAT(registered, ElementsAre("file_selector", "text_to_speech", "audio_recorder", "sqlite"));
}

} // namespace
