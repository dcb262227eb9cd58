/*
 * Checks how UI elements are placed beside another element and how they are resized to keep their
 * proportions. Each case builds a small panel, changes a position or size, lets the layout code
 * act and compares the resulting positions or sizes.
 */
#include "core/ui/adaptation/ui_layout_tool.h"
#include "core/ui/adaptation/ui_screen_adapter.h"
#include "support/ui/ui_test.h"

using namespace engine;

using Adaptation = UiTest;

TEST_F(Adaptation, AnElementTakesTheFirstSideWhereItFits) {
    MakePanel(R"({"name": "Item", "RectTransform": {}})");
    MakePanel(R"({"name": "Tip", "RectTransform": {}, "UIScreenAdapter": {}})");
    // The places follow from a 100 x 100 item on a 1334 x 750 canvas. In the second case the right
    // side would need 567 + 50 + 300, beyond the edge at 667, so x is 567 - 50 - 150 = 367.
    // Aligned tops would give y = -350 and a bottom at -450, so the tip moves up to -275, where
    // its bottom meets -375.
    const struct {
        const char* side;
        Vector2 item, size, place;
    } cases[] = {
        {"right", {0, 0}, {300, 200}, {200, -50}}, {"left, and shifted up", {567, -300}, {300, 200}, {367, -275}},
        {"above", {0, 0}, {1000, 200}, {0, 150}},  {"below", {0, 300}, {1000, 200}, {0, 150}},
        {"nowhere", {0, 0}, {1000, 700}, {1, 2}},
    };
    for (const auto& [side, item, size, place] : cases) {
        At("Item").SetAnchoredPosition(item);
        // This start position is a marker: a tip that fits nowhere must still be there afterwards.
        At("Tip").SetAnchoredPosition({1, 2});
        At("Tip").SetSizeDelta(size);
        At<UIScreenAdapter>("Tip").AdaptScreen(Find("Item"));
        EXPECT_LT(Vector2::Distance(At("Tip").GetAnchoredPosition(), place), 0.01) << side;
    }
}

TEST_F(Adaptation, ElementsKeepTheirProportions) {
    MakePanel(R"({"name": "Video", "RectTransform": {"size": [320, 10]}, "RectFixedScale": {"StandSize": [16, 9]}})");
    EXPECT_EQ(At("Video").GetSizeDelta(), Vector2(320, 180));

    MakePanel(R"({"name": "Frame", "RectTransform": {"size": [100, 200]},
        "AdjustRotateUIObj": {"horObjs": [{"uiRt": "./Across"}], "verObjs": [{"uiRt": "./Down"}]}, "children": [
        {"name": "Across", "RectTransform": {"size": [50, 30]}}, {"name": "Down", "RectTransform": {"size": [40, 60]}},
        {"name": "Share", "RectTransform": {"size": [50, 50]}}]})");
    // The ratio has to be taken before the frame grows: 50/100 of the width and 50/200 of the
    // height become 100 x 100 in a frame of 200 x 400.
    UILayoutTool::SetRelativeRatioLayout(At("Frame/Share"));
    At("Frame").SetSizeDelta({200, 400});
    Step();
    EXPECT_EQ(At("Frame/Across").GetSizeDelta(), Vector2(50, 60));
    EXPECT_EQ(At("Frame/Down").GetSizeDelta(), Vector2(80, 60));
    EXPECT_EQ(At("Frame/Share").GetRect().Size(), Vector2(100, 100));
}
