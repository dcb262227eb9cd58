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

TEST(Window, ScalesASizeDownToFitItsRoomAsAWhole) {
    struct Case {
        PixelSize room;
        PixelSize fitted;
    };
    constexpr PixelSize kSize = Window::kDefaultSize;
    for (const auto& [room, fitted] : {
             Case{{1280, 1024}, {1280, 720}},  // narrower: the width decides
             Case{{1600, 600}, {1067, 600}},   // lower: the height decides
             Case{{1024, 768}, {1024, 576}},   // both smaller
             Case{{1600, 900}, kSize},         // room to spare: it is not enlarged
             Case{kSize, kSize},               // just room
             Case{{0, 0}, kSize},              // no room known
         }) {
        EXPECT_EQ(FitInside(kSize, room), fitted) << room.width << " x " << room.height;
    }
}

TEST(WindowDeathTest, SaysWhatToInstallWithoutOpenGlEs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, which has not found the driver yet
    EXPECT_EXIT(DrawWithoutDriver(), testing::ExitedWithCode(0), "Install .*libegl-mesa0");
}

}  // namespace
}  // namespace engine
