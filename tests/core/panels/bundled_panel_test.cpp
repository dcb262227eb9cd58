/*
 * Runs panels and UITools on a tiny game that is written to a folder, packed into bundles and
 * loaded through the resource manager. Panels open from Lua, their bundles load over several
 * frames, and the checks then read pixels, screen areas, sorting orders and notes. BundledPanels
 * supplies the game and the helpers; UIToolsOnAPanel adds an open shop panel with Lua globals for
 * its button and image. Writing, packing and loading must happen in that order before a panel can
 * be opened.
 */
#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/resource_manager.h"
#include "core/panels/panel_checks.h"
#include "core/ui/tools/ui_tools.h"
#include "core/ui/ui_hooks.h"
#include "core/ui/ui_manager.h"
#include "platform/base/scope_exit.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/render/screen.h"
#include "platform/render/textures/texture2d.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/controls/button.h"
#include "support/content/test_content.h"
#include "support/script/script_test.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

// The centre of a 1334 x 750 screen, where the centred elements of both panels lie.
constexpr Vector2 kMiddle(667, 375);

/// The bundle system on a small game of two panels and two icons.
class BundledPanels : public PanelChecks<ScriptTest> {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(LogLevel::Error);  // the start reports the bundles that this game does without
        WriteGame();
        content.Pack();
        ResourceManager::GetInst()->LoadResource(nullptr);
        // Loading runs over frames, and a failure ends the setup here, before the panel setup that
        // needs the resources.
        ASSERT_TRUE(RunUntil([] { return ResourceManager::GetInst()->ResourceLoadOk; }));
        PanelChecks::SetUp();
    }

    // Writes the tables, scripts and bundle sources that the tests depend on. Icon 5 is red and
    // icon 6 green, each in a bundle of its own, so they can arrive at different times. Row 12 of
    // the panel table gives layer Top and order 300 to the alert panel.
    void WriteGame() {
        for (const char* table : {"Head", "Skill", "UI", "Review"}) {
            // These tables hold a header and no rows: they can be read but list nothing.
            content.Write(Format("tables/client/ABFileConfig{0}.json", table), R"([["id"]])");
        }
        content.Write("resources/ClientConfig.client.json", R"({"IncludeAssetBundle": true, "Languages": ["English"]})")
            .Write("scripts/Main.lua", "")
            .Write("bundles/shader/noise.txt", "")
            .Write("bundles/se/silence.txt", "")
            .Write("bundles/red/red.png", Bitmap(2, 2, {255, 0, 0, 255}).EncodePng())
            .Write("bundles/green/green.png", Bitmap(2, 2, {0, 255, 0, 255}).EncodePng())
            .Write("resources/Art/Blue.png", Bitmap(2, 2, {0, 0, 255, 255}).EncodePng())
            .Write("tables/client/ABFileConfigIcon.json",
                   R"([["id", "ab_name", "asset_name"], [5, "red", "red"], [6, "green", "green"]])")
            .Write("tables/ui/UIPanelConfig.json", R"([["id", "layer_name", "layer_order"], [12, "Top", 300]])")
            .Write("bundles/shop/Shop_Panel.template.json", R"({"RectTransform": {"dock": "Fill"}, "children": [
                {"name": "Buy", "Image": {}, "Button": {"transition": "SpriteSwap"}},
                {"name": "Back", "RectTransform": {"dock": "Left"}, "AutoAdjustAllScreen": {"Align": "LEFT"}},
                {"name": "Ribbon", "RectTransform": {"size": [1334, 10]}, "AutoAdjustAllScreen": {"Align": "LEFT_AND_RIGHT"},
                 "AdjustRotateUIObj": {"horObjs": [{"uiRt": "./Stripe"}]},
                 "children": [{"name": "Stripe", "RectTransform": {"size": [4, 1334]}, "rotation": [0, 0, 90]}]}]})")
            .Write("bundles/alert/Alert_Panel.template.json", R"({"RectTransform": {"dock": "Fill"},
                "SortingLayerController": {"fixedPanelId": 12, "orderOpValue": 5},
                "Image": {"color": "#0000ff"}, "Button": {"transition": "None"}, "children": [{"name": "Effects",
                "SortingLayerController": {"layerSettingType": "InheritEffect", "orderOpValue": 2}}]})");
    }

    /// Opens the panel from a script, which notes the clicks on `button`.
    void Open(const std::string& name, const std::string& button = {}) {
        // The table handed to CreatePanel comes back as `self`, so a noted "click" also shows that
        // the callback received it. An empty `button` binds the panel itself.
        RunLua(Format(R"(OrvoFramework.PanelManager.CreatePanel("{0}", function(self, panel)
            panel:GetComponent(typeof(OrvoFramework.LuaBehaviour)):AddClick(at("{0}{1}"), note(self.label))
        end, {2}))",
                      name, button, "{label = 'click'}"));
        // Gives the bundle time to load and the callback time to bind the click.
        RunFor(0.2);
    }

    // A bundle counts as held only while it is loaded and something still depends on it; one that
    // is loaded but unused gives false.
    static bool IsHeld(const std::string& bundle) {
        const auto open = AssetBundleModule::GetInst()->GetLoadedAssetBundle(bundle + ".orvo3d");
        return open && !open->IsNoDependenciesBy();
    }

    static Rect ScreenAreaOf(std::string_view path) {
        // Corners 0 and 2 are opposite ones, enough to span the area of an element that is not
        // rotated on screen.
        const auto corners = RectTransform::Of(*At(path)).GetWorldCorners();
        return Rect::MinMax(RectUtility::WorldToScreenPoint(UIManager::UICamera(), corners[0]),
                            RectUtility::WorldToScreenPoint(UIManager::UICamera(), corners[2]));
    }

    TestContent content;
};

class UIToolsOnAPanel : public BundledPanels {
protected:
    void SetUp() override {
        BundledPanels::SetUp();
        Open("Shop_Panel");
        // These are globals, because each test's chunks refer to them later. ICON names the table
        // in which the sprite ids 5 and 6 are looked up.
        RunLua("buy = at('Shop_Panel/Buy')  image = buy:GetComponent(typeof(UI.Image))  ICON = 1");
    }

    // Requests for sprites finish over later frames; a check that must see the state before that
    // uses RunLua instead.
    void Run(std::string_view chunk) {
        RunLua(chunk);
        RunFor(0.2);
    }
};

}  // namespace

TEST_F(BundledPanels, APanelIsDrawnAndClickableAndHoldsItsBundleUntilClosed) {
    Open("Shop_Panel", "/Buy");
    // The Buy image has no sprite yet, so it is drawn as a plain white square.
    EXPECT_THAT(PixelAt(kMiddle), IsColor(Color::White()));
    Tap("Shop_Panel/Buy");
    EXPECT_EQ(TakeNotes(), "click(Buy)");

    Open("Shop_Panel");
    // Opening the panel a second time reports an error and leaves the first one, with its bundle,
    // in place.
    EXPECT_EQ(log.TakeErrors("Shop_Panel panel has existed that can NOT create again"), 1);
    EXPECT_TRUE(IsHeld("shop"));
    RunLua("OrvoFramework.PanelManager.ClosePanelUI(at('Shop_Panel'))");
    Step();
    EXPECT_FALSE(IsHeld("shop"));
    EXPECT_THAT(PixelAt(kMiddle), IsColor(Color::Black()));
}

TEST_F(BundledPanels, AWideScreenHoldsPanelsToTwoToOneAndMarkersAtItsEdge) {
    // The canvas matches the height here: 1080 / 750 is a scale of 1.44, so it is 2400 / 1.44 =
    // 1666.67 wide. A panel of two to one takes 1500 of that and leaves 83.33 on each side. The
    // Back marker goes beyond the panel to the edge of the screen.
    Screen::SetResolution(2400, 1080);
    Open("Shop_Panel");
    const RectTransform& panel = RectTransform::Of(*At("Shop_Panel"));
    EXPECT_NEAR(panel.GetOffsetMin().x, 83.33, 0.01);
    EXPECT_NEAR(panel.GetRect().width, 1500, 0.01);
    EXPECT_NEAR(ScreenAreaOf("Shop_Panel/Back").x, 0, 0.1);
    // The stripe is adjusted during a frame, after its parent was widened. The ribbon grows by
    // both margins, 1334 + 2 x 83.33 = 1500.67, and as the stripe is turned by 90 degrees, its
    // height has to follow that width.
    Step();
    EXPECT_NEAR(RectTransform::Of(*At("Shop_Panel/Ribbon/Stripe")).GetSizeDelta().y, 1500.67, 0.01)
        << "a quarter-turned child follows the widening of its element";
}

TEST_F(BundledPanels, ANarrowScreenKeepsTheWidthAndTheRootStaysPut) {
    // 4:3 is narrower than the 1334 x 750 design, so the width is matched (0) and 1334 canvas
    // units fill the 1024 pixels.
    Screen::SetResolution(1024, 768);
    Open("Shop_Panel");
    const Ref<GameObject> canvas = UIManager::UICanvasObj();
    // Reset must keep the existing canvas; a new one would orphan the panel opened on the old.
    UIManager::Reset();
    RunFor(1);
    EXPECT_EQ(UIManager::UICanvasObj(), canvas);
    EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0);
    EXPECT_EQ(canvas->transform().GetPosition(), Vector3());
    EXPECT_NEAR(RectTransform::Of(*At("Shop_Panel")).GetRect().width, 1334, 0.01);
    EXPECT_NEAR(ScreenAreaOf("Shop_Panel").width, 1024, 0.1);
}

TEST_F(BundledPanels, ASortedPanelCoversALaterOneAndLiesUnderItsEffects) {
    Open("Alert_Panel");
    Open("Shop_Panel", "/Buy");
    // The order is 300 from row 12 of the panel table plus the panel's own orderOpValue of 5.
    EXPECT_EQ(At("Alert_Panel")->GetComponent<Canvas>()->GetSortingOrder(), 305);
    EXPECT_EQ(At("Alert_Panel")->GetComponent<Canvas>()->GetSortingLayerName(), "Top");
    // Both panels cover this point and the shop opened later, so the click reaches the alert panel
    // only because of its sorting.
    Tap("Shop_Panel/Buy");
    EXPECT_EQ(TakeNotes(), "click(Alert_Panel)");

    // The particles stay in one spot: no speed and almost no radius. At a rate of 200 a second
    // there are plenty after 0.3 seconds, so the blue pixel that follows means that they are
    // hidden behind the panel, not that they are missing.
    Make(R"({"layer": "UI", "scale": [100, 100, 100], "ParticleSystem": {"rate": 200, "radius": 0.01, "speed": 0,
        "size": [2, 2], "colorOverLifetime": ["#ff0000", "#ff0000"]}})",
         At("Alert_Panel/Effects")->transform());
    RunFor(0.3);
    EXPECT_THAT(PixelAt(kMiddle), IsColor(Color::Blue()));
    // Effects added after the panel opened get their order only when SetLayerSelf is called again;
    // then they are drawn above the panel's 305.
    RunLua("at('Alert_Panel/Effects'):GetComponent(typeof(SortingLayerController)):SetLayerSelf()");
    EXPECT_GT(PixelAt(kMiddle).r, 200);
}

TEST_F(UIToolsOnAPanel, OnlyAnImagesLatestSpriteRequestCounts) {
    // The green icon is at hand afterwards, so its request ends before the red one's.
    Run("for i = 1, 2 do UITools.SetImageSpriteWithCallback(image, ICON, 6, note('set' .. i)) end");
    EXPECT_EQ(TakeNotes(), "set1()");
    Run("UITools.SetImageSprite(image, ICON, 5)  UITools.SetImageSprite(image, ICON, 6, 0)");
    EXPECT_THAT(PixelAt(kMiddle), IsColor(Color::Green()));

    int atlasId = 0;
    UIHooks::Get().SetAtlasSprite = [&](auto, auto, int, int id) { atlasId = id; };
    // SetImageSpriteGo finds the image by the child's name and loads red. With HookAtlas set to
    // this image, the request for icon 6 goes to the SetAtlasSprite hook instead, which only
    // records the id, so the picture stays red.
    Run(R"(UITools.HookAtlas = image
        UITools.SetImageSpriteGo(at("Shop_Panel"), ICON, 5, 0, "Buy")
        UITools.SetImageSprite(image, ICON, 6))");
    EXPECT_THAT(PixelAt(kMiddle), IsColor(Color::Red()));
    EXPECT_EQ(atlasId, 6);
}

TEST_F(UIToolsOnAPanel, ARequestOutlivesItsImage) {
    // The button is destroyed in the same chunk that starts the requests, so they are sure to
    // finish without it. The callback must then stay silent. The one "image is null" error belongs
    // to the nil image of the last call.
    Run(R"(UITools.SetImageSpriteWithCallback(image, ICON, 5, note'set')
        UITools.SetButtonSpriteState(buy, ICON, 6, 1)
        Object.DestroyImmediate(buy)
        UITools.SetImageSprite(nil, ICON, 5))");
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(log.TakeErrors("image is null"), 1);
    // Takes whatever the ended requests have logged besides, without counting it.
    log.TakeErrors("traceback");
}

TEST_F(UIToolsOnAPanel, AButtonGoesGrayOnceItHasBothSprites) {
    Run("UITools.SetImageSprite(image, ICON, 5)");
    // The order matters: the button is grayed before its disabled sprite has loaded, which must
    // give the error. State 2 is the disabled one, so green appears once graying is tried again
    // after the wait.
    Run("UITools.SetButtonGray(buy, true)  UITools.SetButtonSpriteState(buy, ICON, 6, 2)");
    EXPECT_EQ(log.TakeErrors("Please Set Disabled Sprite for Buy"), 1);
    RunLua("UITools.SetButtonGray(buy, true)  check(image.sprite.name, 'green')");
    // Ungraying brings back the red sprite that the image had before.
    RunLua("UITools.SetButtonGray(buy, false)  check(image.sprite.name, 'red')");
}

TEST_F(UIToolsOnAPanel, ScriptsFindChildrenAndComponentsAndTakeSpritesFromThePackage) {
    // A nil parent searches the whole scene, and the optional false switches the found child off.
    // Unknown children or types give nil instead of an error. White has full red, so a red channel
    // still at 1 shows an image that was not recoloured. Blue.png holds a single sprite: index 0
    // finds it and index 1 clears the image, while a nil image is tolerated.
    RunLua(R"(
        local shop = at("Shop_Panel")
        check(UITools.GetObjByFindChild(nil, "Shop_Panel/Buy"), buy)
        check(UITools.GetObjByFindChild(shop.transform, "Nope"), nil)
        check(UITools.GetObjByFindChild(shop.transform, "Back", false).activeSelf, false)
        check(UITools.GetComponentByFindChild(shop.transform, "Buy", "Image"), image)
        check(UITools.GetComponentByFindChild(shop.transform, "Buy", "NoSuchType"), nil)
        check(UITools.GetComponentInChildren(shop, typeof(UI.Image)), image)
        check(UITools.GetTransPath(buy), "UICanvas/GUIRoot/Shop_Panel/Buy")
        check(UITools.GetTransPath(shop.transform.parent), "UICanvas/GUIRoot")

        UITools.SetRectSize(buy, 120, 40)
        check(buy.transform.rect.width, 120)
        check(buy.transform.rect.height, 40)

        -- Hidden ones are left out.
        buy:SetActive(false)
        check(UITools.GetComponentInChildren(shop, typeof(UI.Image)), nil)
        UITools.SetImagesColorInChildren(shop, 0, 1, 0, 1)
        check(image.color.g, 1)
        check(image.color.r, 1)
        buy:SetActive(true)
        UITools.SetImagesColorInChildren(shop, 0, 1, 0, 1)
        check(image.color.r, 0)

        UITools.SetImageSpriteFromResources(image, "Art/Blue")
        check(image.sprite.name, "Blue")
        UITools.SetImageSpriteFromResources(image, "Art/Blue", 1)
        check(image.sprite, nil)
        UITools.SetImageSpriteFromResources(image, "Art/Blue", 0)
        check(image.sprite.name, "Blue")
        UITools.SetImageSpriteFromResources(nil, "Art/Blue"))");
}

TEST_F(UIToolsOnAPanel, TheReportOfUsedSpritesGrowsOnlyWhereItExists) {
    const std::filesystem::path ownFolder = std::filesystem::current_path();
    // Restores the working folder however the test ends. It is declared before the change, so no
    // exit can skip it.
    const ScopeExit back([&] { std::filesystem::current_path(ownFolder); });
    std::filesystem::current_path(Roots::Data());
    // One name occurs twice here and is also in the report written below, to show that the report
    // takes each name once.
    UITools::_usedSpriteList = {"red", "green", "red"};

    RunLua("UITools.OutputUsedSprites()");
    EXPECT_TRUE(log.Has("usedSprites.html do not exist!"));
    EXPECT_FALSE(Files::Exists(Roots::Data() / "usedSprites.html"));

    Files::WriteText(Roots::Data() / "usedSprites.html", "red<br>");
    // The first call appends only green, as red is already listed; the second finds nothing new.
    RunLua("UITools.OutputUsedSprites()  UITools.OutputUsedSprites()");
    EXPECT_EQ(Files::ReadText(Roots::Data() / "usedSprites.html"), "red<br>green<br>");
}

// Reads captures back from the saved file, since that shows what was really drawn. Pixel (10, 10)
// of the first capture is screen point (667, 375), the middle of the image. The area is wider than
// the screen and still gives a texture of 2000.
TEST_F(UIToolsOnAPanel, CapturesShowAGreyedImage) {
    const auto savedPixel = [](int x, int y) {
        return Bitmap::Decode(Files::Read(Roots::Data() / "ScreenShot.png"), "the capture").At(x, y);
    };
    Run("UITools.SetImageSprite(image, ICON, 5)  check(UITools.SetGrayImageType(image, true), true)");
    RunLua("check(UITools.CaptureScreen(Rect.New(657, 365, 2000, 20)).width, 2000)");
    // Pure red turned gray has three equal channels that are well above black.
    const Color32 gray = savedPixel(10, 10);
    EXPECT_TRUE(gray.r > 30 && gray.r == gray.g && gray.g == gray.b);

    RunLua(R"(check(UITools.SetGrayImageType(image, false), false)
        buy:AddComponent(typeof(UITools)):CaptureScreen(OrvoFramework.Util.GetUICamera(), Rect.New(300, 200, 160, 90)))");
    EXPECT_THAT(savedPixel(80, 45), IsColor(Color::Red()));
    EXPECT_THAT(savedPixel(5, 5), IsColor(Color::Black()));
    EXPECT_THAT(PixelAt(kMiddle), IsColor(Color::Red())) << "the camera draws to the screen again";

    RunLua("UITools.HideAllUI(true)");
    EXPECT_THAT(PixelAt(kMiddle), IsColor(Color::Black()));
}
