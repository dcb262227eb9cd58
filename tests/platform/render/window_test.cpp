#include "platform/os/window/window.h"

#include <gtest/gtest.h>

#include "platform/base/single.h"

namespace engine {
namespace {

void DrawWithoutDriver() {
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/missing.json", true);
    try {
        Single<Window>().RequireContext();
    } catch (const GraphicsError& error) {
        std::fputs(error.what(), stderr);
    }
    _exit(0);
}

TEST(WindowDeathTest, SaysWhatToInstallWithoutOpenGlEs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, which has not found the driver yet
    EXPECT_EXIT(DrawWithoutDriver(), testing::ExitedWithCode(0), "Install .*libegl-mesa0");
}

}  // namespace
}  // namespace engine
