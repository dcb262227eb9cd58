/*
 * Tests how quality levels, device limits and measured frame times decide the rendered size, the
 * texture limit, the shader detail and the text of the meter. The fixture starts from an unbooted
 * client, so BootOn can resize the window before the client comes up. Frame rates are produced by
 * StepBy, which advances each frame by a given time. The tests of device limits and shader levels
 * need no boot.
 */
#include "platform/os/device.h"
#include "platform/render/graphics.h"
#include "platform/render/quality_settings.h"
#include "platform/ui/text/text.h"
#include "support/client/client_test.h"
#include "support/ui/with_finger.h"
#include "world/quality/device_tool.h"
#include "world/quality/dynamic_resolution.h"

using namespace engine;
using testing::EndsWith, testing::HasSubstr, testing::MatchesRegex;

namespace {

class QualityTest : public WithFinger<UnbootedClientTest> {
protected:
    void BootOn(PixelSize display) {
        Single<Window>().Resize(display);
        Boot();
    }
    void RunSlowScene() {
        // Three seconds at 25 frames a second. The scene change then makes the scaler act on what
        // it measured.
        for (int frame = 0; frame < 75; ++frame) StepBy(1.0 / 25);
        RunLua("DynamicResolution.Inst:SceneChange()");
    }
};

TEST_F(QualityTest, LevelsChangeTheSizeRenderedAndTapsStillLand) {
    BootOn({2340, 1080});
    // Level 9 gives the same size as 3, and -5 is accepted too. Sizes keep the display's shape:
    // 750 rows give 750 * 2340 / 1080 = 1625 columns. Level 2 stands last, so the panel below is
    // tapped while the rendered size differs from the display.
    const std::pair<int, PixelSize> cases[] = {
        {3, {2340, 1080}}, {-5, {1268, 585}}, {9, {2340, 1080}}, {2, {1625, 750}}};
    for (const auto& [level, size] : cases) {
        RunLua(Format("DeviceTool.ResolutionLevel({0})", level));
        EXPECT_EQ(Screen::GetSize(), size) << level;
    }
    RunLua("check(DeviceTool.RawResolution.width, 2340)");
    RunLuaRoutine("require('Panels.Menu'):Open():Wait()");
    Step(2);
    EXPECT_EQ(Graphics::Capture().GetWidth(), 1625);
    Click(*GameObject::Find("UI_Menu_Panel/Open"));
    EXPECT_TRUE(GameObject::Find("UI_Menu_Panel/List"));
}

TEST_F(QualityTest, TexturesAreHalvedAtLowLevelsAndOnSmallMemory) {
    struct Case {
        int memory, android, level, textureLimit, shaderDetail;
    };
    // With 4096 MB the textures are reduced at level 3 but not at 2. With 1024 MB, or with SDK 19,
    // they are reduced at level 1 already, while the shader detail stays at 300.
    for (const Case test :
         {Case{4096, 0, 2, 0, 300}, {4096, 0, 3, 1, 200}, {1024, 0, 1, 1, 300}, {4096, 19, 1, 1, 300}}) {
        Device::Get().memoryMegabytes = test.memory;
        Device::Get().androidSdkVersion = test.android;
        DeviceTool::ApplyGraphicLevel(test.level);
        EXPECT_EQ(Single<QualitySettings>().textureLimit, test.textureLimit) << test.level;
        EXPECT_EQ(Single<QualitySettings>().shaderDetail, test.shaderDetail) << test.level;
    }
}

TEST_F(QualityTest, TheShaderLevelFollowsTheValuesItKnows) {
    // The order matters: 250 and 0 are not among the known values and leave the level as it was,
    // High from the 400 before and Medium from the 200 before.
    for (const auto& [lod, level] : {std::pair{100, ShaderLodLevel::Low},
                                     {400, ShaderLodLevel::High},
                                     {250, ShaderLodLevel::High},
                                     {200, ShaderLodLevel::Medium},
                                     {0, ShaderLodLevel::Medium}}) {
        DeviceTool::SetShaderLodLevel(lod);
        EXPECT_EQ(DeviceTool::eLodLevel(), level) << lod;
    }
}

TEST_F(QualityTest, SlowScenesStepTheSizeDownToTheFloorAndAFastOneUp) {
    BootOn({1334, 750});
    RunLua(
        "DeviceTool.ResolutionLevel(2) DynamicResolution.Inst:SceneChange() DynamicResolution.SetMaxSize(1334, 750)");
    // Later scenes each take about 8 percent off, as from 615 to 565 and on to 519. Another full
    // step would reach about 477, so 517 is the floor, and its second entry shows that it holds.
    for (const PixelSize size : {PixelSize{1093, 615}, {1005, 565}, {924, 519}, {920, 517}, {920, 517}}) {
        RunSlowScene();
        EXPECT_EQ(Screen::GetSize(), size);
    }
    RunFor(3);
    // Fast frames alone change nothing. The step up, about 10 percent from 517 to 568, waits for
    // the scene change.
    EXPECT_EQ(Screen::GetHeight(), 517);
    RunLua("DynamicResolution.Inst:SceneChange()");
    EXPECT_EQ(Screen::GetHeight(), 568);
}

TEST_F(QualityTest, TheMeterShowsTheRateAndTheModeOnlyWhenAsked) {
    BootOn({1334, 750});
    const Ref<GameObject> meter = GameObject::Create("Meter");
    const Ref<Text> text = meter->AddComponent<Text>();
    const Ref<DynamicResolution> scaler = meter->AddComponent<DynamicResolution>();
    scaler->EnableText = true;
    scaler->PrintLog = true;
    // Three seconds at 20 frames a second. The pattern below lets the average be one lower.
    for (int frame = 0; frame < 60; ++frame) StepBy(1.0 / 20);

    const std::string shown = text->GetText();
    EXPECT_THAT(shown, MatchesRegex("20 FPS - (19|20) Avg FPS.*"));
    EXPECT_THAT(shown, HasSubstr("\nCurrent res and modifier: 1334x750 * 1\n"));
    EXPECT_THAT(shown, EndsWith("\nMode: only at scene change 1 times\n      based on scene average"));
    EXPECT_TRUE(log.Has(shown));

    scaler->InvokeRecursively = -1;
    scaler->OnlyOnSceneChange = false;
    scaler->SceneChange();
    // Longer than the half second between samples, so at least one falls into it.
    RunFor(0.6);
    EXPECT_THAT(text->GetText(), EndsWith("\nMode: can change during scene recursively"));

    scaler->EnableText = false;
    RunFor(1);
    // Switching the text off must empty it, not leave the last reading on the screen.
    EXPECT_EQ(text->GetText(), "");
}

// Samples come twice a second; the scene's average and the overlay move on with every frame between them.
TEST_F(QualityTest, TheSceneAverageMovesWithEveryFrame) {
    BootOn({1334, 750});
    const Ref<GameObject> meter = GameObject::Create("Meter");
    const Ref<Text> text = meter->AddComponent<Text>();
    meter->AddComponent<DynamicResolution>()->EnableText = true;
    // Three seconds at 60 frames a second give a high average, which the slow frames below, at 4 a
    // second, then pull down.
    for (int frame = 0; frame < 180; ++frame) StepBy(1.0 / 60);

    const auto average = [&] {
        int rate = 0;
        int mean = 0;
        EXPECT_EQ(std::sscanf(text->GetText().c_str(), "%d FPS - %d Avg FPS", &rate, &mean), 2) << text->GetText();
        return mean;
    };
    // At 0.25 s a frame a sample comes every second frame, once the first two have made up for the change.
    std::vector<int> averages;
    for (int frame = 0; frame < 8; ++frame) {
        StepBy(0.25);
        if (frame >= 2) averages.push_back(average());
    }
    // Sorting by greater still allows equal neighbours, and the next check rules those out.
    // Together they demand that the average falls with each of the six frames kept.
    EXPECT_TRUE(std::ranges::is_sorted(averages, std::greater<>()));
    EXPECT_EQ(std::ranges::adjacent_find(averages), averages.end()) << testing::PrintToString(averages);
}

}  // namespace
