/*
 * Checks the rendering helpers, largely by reading pixels back from captured pictures: cast
 * shadows, the blurred backdrop, off-screen cameras, screen switches and the depth camera. The
 * fixture starts unbooted; ShowMeadow sizes the window, boots, and shows the demo scene with its
 * hero kept in a Lua global for later scripts. The shadow test compares later frames with one
 * taken before any caster was added, and the screen switch test compares its texture with a
 * capture of the same screen.
 */
#include "core/ui/ui_manager.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/rect/rect_transform.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "world/rendering/render_depth_camera.h"
#include "world/rendering/rt_camera_ctrl.h"
#include "world/rendering/screen_switch.h"

using namespace engine;

namespace {

class WorldRenderingTest : public UnbootedClientTest {
protected:
    void ShowMeadow(PixelSize display) {
        Single<Window>().Resize(display);
        Boot();
        // Set once more after the boot, so that captures have exactly the size of the display and
        // pixel positions can be written as plain numbers.
        Screen::SetResolution(display.width, display.height);
        RunLuaRoutine("Scenes.Show('Demo_Meadow') Yield() hero = GameObject.Find('Meadow/Hero')");
    }

    /// The green of the ground there.
    static int BrightnessAt(const Bitmap& frame, Vector3 point) {
        // The projected position is cut to whole pixels and read directly, so the point must lie
        // within the camera's view.
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).g;
    }

    /// The largest step in green between neighbours along the middle row.
    static int SharpestEdge(const Bitmap& picture) {
        // An even row gives 0, and a jump from 40 to 200 gives 160. A blur spreads such a jump
        // over several pixels and so lowers the result.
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
    // The hero moves by the same vector below, and its shadow on the flat ground moves along with
    // it.
    const Vector3 there = here + Vector3(-2.5F, 0, 0);
    const Bitmap plain = Graphics::Capture();
    const auto isShaded = [&](const Bitmap& frame, Vector3 point) {
        // Comparing with the same point in the plain frame leaves out the ground's own colour. A
        // green of 120 there counts as shaded below 90.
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

    // The release must also leave the hero on the Character layer.
    RunLua("ShadowProjectorModule.RemoveAllShadowCasterList() check(hero.layer, LayerMask.NameToLayer('Character'))");
    Step();
    EXPECT_FALSE(isShaded(Graphics::Capture(), there));
}

TEST_F(WorldRenderingTest, ASnapshotIsASmallBlurredBackdropMountedOnce) {
    ShowMeadow({1920, 1080});
    RunLuaRoutine("panel = require('Panels.Menu'):Open():Wait().gameObject");
    // Removes the former shot first, so that each call shows its own options. Mounting twice is
    // deliberate: the first child must carry the picture and the second must not, which shows that
    // the repeated call adds nothing.
    const auto mount = [&](const std::string& options) {
        RunLua("BlurShotManager.Lua_Remove() BlurShotManager.Lua_Snapshot(" + options + ")");
        RunLua("BlurShotManager.Lua_Mount(panel, 0) BlurShotManager.Lua_Mount(panel, 0)");
        const Transform& panel = GameObject::Find("UI_Menu_Panel")->transform();
        EXPECT_FALSE(panel.GetChild(1).GetComponent<RawImage>());
        return panel.GetChild(0).GetComponent<RawImage>()->GetTexture().As<RenderTexture>()->ReadBack();
    };

    const Bitmap unblurred = mount("2, 0, 0");
    const Bitmap blurred = mount("");
    // A quarter of the display each way: 1920 / 4 = 480 and 1080 / 4 = 270.
    EXPECT_EQ(blurred.GetWidth(), 480);
    EXPECT_EQ(blurred.GetHeight(), 270);
    EXPECT_EQ(blurred.At(240, 269).a, 255) << "the sharp scene would show through the sky";
    // Without this an evenly coloured picture would pass the next check as well.
    EXPECT_GT(SharpestEdge(blurred), 0);
    EXPECT_LT(SharpestEdge(blurred), SharpestEdge(unblurred) / 2);
    // The snapshot must give the camera back, or the scene would go on being drawn into a texture.
    EXPECT_FALSE(Camera::Main()->targetTexture);
    Step();
    SaveFrame(Graphics::Capture(), "BlurredBackdrop");
}

TEST_F(WorldRenderingTest, OffScreenCamerasStandInARowThatRestartsWhenEmpty) {
    Boot();
    // Asking for an owner's camera makes one if there is none, so the lookup itself puts it in the
    // row. Each newcomer stands 10 further along x.
    const auto placeOf = [](int owner) { return RTCameraCtrl::GetRTCamreaObj(owner)->transform().GetPosition(); };
    EXPECT_THAT(placeOf(7), IsNear(10, -200, 0));
    EXPECT_THAT(placeOf(8), IsNear(20, -200, 0));
    RTCameraCtrl::DeleteRTCameraObj(7);
    // The place at 10 is free again, yet the newcomer goes to 30. The count starts over only after
    // the last camera is deleted, so 7 then returns to 10.
    EXPECT_THAT(placeOf(9), IsNear(30, -200, 0));
    RTCameraCtrl::DeleteRTCameraObj(8);
    RTCameraCtrl::DeleteRTCameraObj(9);
    EXPECT_THAT(placeOf(7), IsNear(10, -200, 0));
}

TEST_F(WorldRenderingTest, AScreenSwitchFreezesTheSceneAndTheUIInFrontOfTheUICamera) {
    ShowMeadow({667, 375});
    RectTransform& banner = RectTransform::Create("Banner", UIManager::UICanvasObj()->transform());
    banner.SetSizeDelta({300, 100});
    // Puts the banner on the user interface's layer, so that it belongs to the UI camera's part of
    // the picture.
    banner.gameObject().SetLayer(Layers::kUI);
    banner.gameObject().AddComponent<Image>()->SetColor(Color::Red());
    Step();
    const auto module = GameObject::Create("ScreenSwitch")->AddComponent<ScreenSwitchModule>();
    Step();
    const Bitmap screen = Graphics::Capture();

    const Ref<Texture2D> whole = module->m_ScreenSwitchBase.CaptureScreenshot({0, 0, 667, 375}, 667, 375);
    const Bitmap picture = whole->GetPicture();
    int differences = 0;
    // Every fifth pixel each way makes 75 * 134 = 10050 samples, so fewer than 100 differences
    // means under one percent.
    for (int y = 0; y < 375; y += 5) {
        for (int x = 0; x < 667; x += 5) differences += picture.At(x, y) == screen.At(x, y) ? 0 : 1;
    }
    EXPECT_LT(differences, 100);
    EXPECT_EQ(picture.At(333, 187), screen.At(333, 187)) << "the banner of the user interface is there";
    SaveFrame(picture, "ScreenSwitch");
    EXPECT_FALSE(Camera::Main()->targetTexture);
    EXPECT_FALSE(UIManager::UICamera()->targetTexture);

    const Bitmap corner = module->m_ScreenSwitchBase.CaptureScreenshot({300, 200, 100, 50}, 667, 375)->GetPicture();
    // The rectangle lands at the picture's origin, so its pixel (10, 10) is (300 + 10, 200 + 10)
    // on the screen. Column 110 lies beyond the 100 that were read and stays transparent.
    EXPECT_EQ(corner.At(10, 10), screen.At(310, 210));
    EXPECT_EQ(corner.At(110, 10).a, 0) << "only the rectangle is read";

    module->m_ScreenSwitchBase.CreateSprite({0, 0, 667, 375}, 667, 375);
    const Ref<Transform> sprite = UIManager::UICamera()->transform().Find("Sprite_");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->gameObject().GetLayer(), Layers::kUI);
    // The sprite is a child of the UI camera, so this places it 100 units straight ahead of it.
    EXPECT_THAT(sprite->GetLocalPosition(), IsNear(0, 0, 100));
    const auto renderer = sprite->GetComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->GetSortingOrder(), 100);
    EXPECT_EQ(renderer->sprite->GetTexture()->GetWidth(), 667);
}

TEST_F(WorldRenderingTest, ADepthCameraDrawsIntoAQuarterOfItsViewInTheCorner) {
    Boot();
    // The other cameras are switched off, so that the red background can come only from the one
    // made here.
    for (const Ref<Camera>& other : Camera::All()) other->SetEnabled(false);
    const Ref<GameObject> object = Make(R"({"name": "Depth", "tag": "MainCamera",
        "Camera": {"clearFlags": "SolidColor", "backgroundColor": "#ff0000"}, "RenderDepthCamera": {}})");
    const Ref<Camera> camera = object->GetComponent<Camera>();
    Step();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
    const Bitmap frame = Graphics::Capture();
    const int width = frame.GetWidth();
    const int height = frame.GetHeight();
    // An eighth in from the edges is the middle of a corner view a quarter as wide and high. The
    // frame's middle lies outside that view and must show no red.
    EXPECT_EQ(frame.At(width / 8, height / 8).r, 255);
    EXPECT_EQ(frame.At(width / 2, height / 2).r, 0);

    // Only the component goes; the camera stays and must get its former depth mode back.
    Destroy(object->GetComponent<RenderDepthCamera>());
    Step();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
}

}  // namespace
