#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/rect/rect_transform.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "world/rendering/rt_camera_ctrl.h"

using namespace engine;

namespace {

class WorldRenderingTest : public UnbootedClientTest {
protected:
    void ShowMeadow(PixelSize display) {
        Single<Window>().Resize(display);
        Boot();
        Screen::SetResolution(display.width, display.height);
        RunLuaRoutine("Scenes.Show('Demo_Meadow') Yield() hero = GameObject.Find('Meadow/Hero')");
    }

    /// The green of the ground there.
    static int BrightnessAt(const Bitmap& frame, Vector3 point) {
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).g;
    }

    /// The largest step in green between neighbours along the middle row.
    static int SharpestEdge(const Bitmap& picture) {
        int sharpest = 0;
        const int row = picture.GetHeight() / 2;
        for (int x = 1; x < picture.GetWidth(); ++x) {
            sharpest = std::max(sharpest, std::abs(picture.At(x, row).g - picture.At(x - 1, row).g));
        }
        return sharpest;
    }
};

TEST_F(WorldRenderingTest, ACastersShadowMovesWithItAndGoesWhenReleased) {
    ShowMeadow({667, 375});
    const Vector3 here(0.65F, 0, 0.38F);  // where the light throws the hero's chest
    const Vector3 there = here + Vector3(-2.5F, 0, 0);
    const Bitmap plain = Graphics::Capture();
    const auto isShaded = [&](const Bitmap& frame, Vector3 point) {
        return BrightnessAt(frame, point) < BrightnessAt(plain, point) * 3 / 4;
    };

    RunLua("check(ShadowProjectorModule.AddShadowCasterList(hero, true, false), true)");
    Step(2);
    const Bitmap before = Graphics::Capture();
    SaveFrame(before, "ProjectedShadow");
    EXPECT_TRUE(isShaded(before, here));
    EXPECT_FALSE(isShaded(before, there));

    RunLua("hero.transform.position = Vector3.New(-2.5, 0, 0)");
    Step();
    const Bitmap after = Graphics::Capture();
    EXPECT_FALSE(isShaded(after, here));
    EXPECT_TRUE(isShaded(after, there));

    RunLua("ShadowProjectorModule.RemoveAllShadowCasterList() check(hero.layer, LayerMask.NameToLayer('Character'))");
    Step();
    EXPECT_FALSE(isShaded(Graphics::Capture(), there));
}

TEST_F(WorldRenderingTest, ASnapshotIsASmallBlurredBackdropMountedOnce) {
    ShowMeadow({1920, 1080});
    RunLuaRoutine("panel = require('Panels.Menu'):Open():Wait().gameObject");
    const auto mount = [&](const std::string& options) {
        RunLua("BlurShotManager.Lua_Remove() BlurShotManager.Lua_Snapshot(" + options + ")");
        RunLua("BlurShotManager.Lua_Mount(panel, 0) BlurShotManager.Lua_Mount(panel, 0)");
        const Transform& panel = GameObject::Find("UI_Menu_Panel")->transform();
        EXPECT_FALSE(panel.GetChild(1).GetComponent<RawImage>());
        return panel.GetChild(0).GetComponent<RawImage>()->GetTexture().As<RenderTexture>()->ReadBack();
    };

    const Bitmap unblurred = mount("2, 0, 0");
    const Bitmap blurred = mount("");
    EXPECT_EQ(blurred.GetWidth(), 480);
    EXPECT_EQ(blurred.GetHeight(), 270);
    EXPECT_EQ(blurred.At(240, 269).a, 255) << "the sharp scene would show through the sky";
    EXPECT_GT(SharpestEdge(blurred), 0);
    EXPECT_LT(SharpestEdge(blurred), SharpestEdge(unblurred) / 2);
    EXPECT_FALSE(Camera::Main()->targetTexture);
    Step();
    SaveFrame(Graphics::Capture(), "BlurredBackdrop");
}

TEST_F(WorldRenderingTest, OffScreenCamerasStandInARowThatRestartsWhenEmpty) {
    Boot();
    const auto placeOf = [](int owner) { return RTCameraCtrl::GetRTCamreaObj(owner)->transform().GetPosition(); };
    EXPECT_THAT(placeOf(7), IsNear(10, -200, 0));
    EXPECT_THAT(placeOf(8), IsNear(20, -200, 0));
    RTCameraCtrl::DeleteRTCameraObj(7);
    EXPECT_THAT(placeOf(9), IsNear(30, -200, 0));
    RTCameraCtrl::DeleteRTCameraObj(8);
    RTCameraCtrl::DeleteRTCameraObj(9);
    EXPECT_THAT(placeOf(7), IsNear(10, -200, 0));
}

}  // namespace
