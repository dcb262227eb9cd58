// What a package's own settings change in the launcher's screens.
#include "launch/launch_test.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "launch/screens/ui_logo_panel.h"
#include "platform/os/files.h"
#include "platform/render/textures/bitmap.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

using namespace engine;
using PackageCustomSystem::PackageCustomCfgMgr;

namespace {

// Packs pictures and an age notice into the installed package. Each launch then writes its own
// PkgCustomCfg.json beside them, so one test can go through several settings.
class PackageSettings : public LaunchTest {
protected:
    PackageSettings() {
        // The two pictures differ in size, 6 by 4 and 30 by 20, so a test can tell from a sprite's
        // rectangle which one is shown.
        installed.Write("package/art/splash.png", ToText(Bitmap(6, 4, Color32(255, 0, 0)).EncodePng()))
            .Write("package/art/logo.png", ToText(Bitmap(30, 20, Color32(0, 0, 255)).EncodePng()))
            .Write("package/age.json", R"({"info": "For players of 12 and over"})")
            .Pack();
    }

    void LaunchWith(Json settings) {
        Files::WriteText(installed.Package() / "PkgCustomCfg.json", settings.dump());
        // The log keeps the lines of earlier launches in the same test. Waiting for more than the
        // count taken before Launch makes sure that this launch's splash is up, not the previous
        // one.
        const int shown = log.Count("Splash show");
        Launch();
        ASSERT_TRUE(RunUntilInRealTime([&] { return log.Count("Splash show") > shown; }));
    }

    // The splash panel must be up, since the found object is used without a check. The sprite
    // itself may be null when no picture is shown.
    static Ref<Sprite> SplashBackground() {
        return GameObject::Find("UI_Logo_Panel/Background")->GetComponent<Image>()->GetShownSprite();
    }
    static bool IsUp(const std::string& part) { return static_cast<bool>(GameObject::Find("UI_Logo_Panel/" + part)); }
};

TEST_F(PackageSettings, TheSplashTypeChoosesItsPartsAndThePackagesPicturesAndAdviceShow) {
    const struct {
        int type;
        bool emblem, wordmark, notice, waiting;
    } kCases[] = {
        {0, true, false, true, false},  {1, false, false, false, false}, {2, false, true, true, false},
        {3, false, true, false, false}, {4, false, false, false, true},  {5, true, false, true, false},
    };
    // Each round stops at the splash, and the next launch starts from there. Only the last one,
    // type 5, goes on into the game after the loop.
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.type);
        LaunchWith({{"splashType", expected.type},
                    {"splashCopyRight", "Made here\\nby us"},
                    {"splashBackground", {"art/splash.png"}},
                    {"resLogoImg", "art/logo.png"},
                    {"isShowAgeTips", 1},
                    {"ageTipsContent", "age.json"}});
        EXPECT_EQ(IsUp("Emblem"), expected.emblem);
        EXPECT_EQ(IsUp("Wordmark"), expected.wordmark);
        EXPECT_EQ(IsUp("Notice"), expected.notice);
        EXPECT_EQ(IsUp("Waiting"), expected.waiting);
        if (expected.notice) {
            EXPECT_EQ(GameObject::Find("UI_Logo_Panel/Notice")->GetComponent<Text>()->GetText(), "Made here\nby us");
        }
        const Ref<Sprite> background = SplashBackground();
        ASSERT_TRUE(background);
        EXPECT_EQ(background->GetRect(), Rect(0, 0, 6, 4));
        EXPECT_EQ(PackageCustomCfgMgr::GetInst().ageTipsInfo, "For players of 12 and over");
    }

    // The logo belongs to a later screen than the splash, so it can be checked only once the
    // launch has gone on.
    ASSERT_TRUE(RunUntilRunning(latest));
    const Ref<GameObject> logo = GameObject::Find("Backdrop/Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->GetComponent<Image>()->GetShownSprite()->GetRect(), Rect(0, 0, 30, 20));
}

// One path names no file and the other a file that does not decode. Both must end the same way,
// with the launch going on.
TEST_F(PackageSettings, APictureThatIsMissingOrBrokenLeavesTheDefaultAndIsLogged) {
    Files::WriteText(installed.Package() / "art/broken.png", "not a picture");
    for (const char* picture : {"art/none.png", "art/broken.png"}) {
        SCOPED_TRACE(picture);
        LaunchWith({{"splashBackground", {picture}}, {"resLogoImg", picture}});
        const Ref<Sprite> background = SplashBackground();
        // The default background may have no sprite at all. If it has one, it must not be the
        // fixture's 6 by 4 picture.
        EXPECT_TRUE(!background || background->GetRect() != Rect(0, 0, 6, 4));
        EXPECT_GE(log.TakeErrors("SetImageSprite  error"), 1);
        ASSERT_TRUE(RunUntilRunning(latest));
        // The logo object must be there even though its own picture could not be loaded.
        EXPECT_TRUE(GameObject::Find("Backdrop/Logo"));
    }
}

}  // namespace
