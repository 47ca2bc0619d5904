/*
 * Checks which OpenGL drivers may render on a separate thread, from a table of driver strings and
 * expected answers. Mesa is judged by its release: 17.0.0 is allowed, 16.3.2 is not, and a version
 * string that ends at "Mesa" with no number counts as refused.
 */
#include "opengl_driver.h"

#include <gtest/gtest.h>

namespace lirafon {
namespace {

struct DriverCase
{
    // Printed when the row fails, as the loop is one test for the whole table.
    const char* what;
    OpenGlDriver driver;
    bool threaded;
};

TEST(OpenGlDriverTest, ThreadedRenderingFollowsQtsRulesForTheDriver)
{
    const char* mesa = "Mesa Project and SGI";
    const DriverCase cases[] = {
        {"software Mesa 22",
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa", "4.5 (Compatibility Profile) Mesa 22.3.6", mesa},
         true},
        {"Mesa 17, the first allowed", {"AMD Radeon", "X.Org", "3.0 Mesa 17.0.0", mesa}, true},
        {"Mesa 16",
         {"Mesa DRI Intel(R) Haswell", "Intel Open Source Technology Center", "3.0 Mesa 16.3.2", mesa},
         false},
        {"Mesa with no release", {"llvmpipe", "Mesa", "3.1 Mesa", mesa}, false},
        {"Chromium's renderer", {"Chromium", "Humper", "2.1 Chromium 1.9", "NVIDIA Corporation"}, false},
        {"Parallels' driver", {"Parallels and Intel(R) HD Graphics", "Parallels Inc", "2.1", "Parallels Inc"}, false},
        {"a vendor's own driver",
         {"NVIDIA GeForce RTX 3060", "NVIDIA Corporation", "4.6.0 NVIDIA 535.54", "NVIDIA Corporation"},
         true},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const DriverCase& c : cases)
        EXPECT_EQ(c.driver.allowsThreadedRendering(), c.threaded) << c.what;
}

} // namespace
} // namespace lirafon
