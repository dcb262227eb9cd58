/*
 * Builds small panels from JSON and compares the rects, scales and anchors their layout widgets
 * work out with values that follow from the parent's size.
 */
#include "support/ui/ui_test.h"

using namespace engine;

namespace {

using WidgetLayout = UiTest;

TEST_F(WidgetLayout, AGridTakesAsManyColumnsAsFit) {
    const Ref<GameObject> grid = MakePanel(
        R"({"name": "Grid", "RectTransform": {"dock": "BottomLeft", "size": [350, 400]}, "MyGridLayoutGroup": {}})");
    for (int cell = 0; cell < 10; ++cell)
        Make(R"({"RectTransform": {}})", grid->transform())->SetName(Format("{0}", cell));
    Step();
    // Three columns of 100 fit in 350, and rows fill from the top of 400: cell 2 ends the first
    // row at x = 200, y = 300, and cell 9 starts the fourth at (0, 0).
    EXPECT_EQ(AreaOf("Grid/2"), Rect(200, 300, 100, 100));
    EXPECT_EQ(AreaOf("Grid/9"), Rect(0, 0, 100, 100));
}

TEST_F(WidgetLayout, FittersMeasureAgainstTheirPresentParent) {
    MakePanel(R"({"name": "Wide", "RectTransform": {"size": [1000, 100]}, "children": [
        {"name": "Ratio", "LayoutElement": {"preferred": [800, 50]},
         "ContentRatioFitter": {"_horFit": true, "_horLimit": {"Min": 0.2, "Max": 0.5}}},
        {"name": "Scale", "RectTransform": {}, "ContentScaleFitter": {"_horFit": true, "_baseSize": [2000, 1]}},
        {"name": "Capped", "LayoutElement": {"preferred": [800, 50]},
         "ContentSizeFitterWithMax": {"horizontalFit": "PreferredSize", "m_HorizontalSizeMax": 300}}]})");
    MakePanel(R"({"name": "Narrow", "RectTransform": {"size": [400, 100]}})");
    // Ratio's 800 is cut to half of 1000, Scale is 1000 / 2000, and Capped stops at its maximum of
    // 300. Under a parent of 400 the same limit of one half gives Ratio 200.
    EXPECT_EQ(At("Wide/Ratio").GetRect().width, 500);
    EXPECT_EQ(At("Wide/Scale").GetLocalScale().x, 0.5F);
    EXPECT_EQ(At("Wide/Capped").GetRect().width, 300);

    At("Wide/Ratio").SetParent(At("Narrow"), false);
    Step();
    EXPECT_EQ(At("Narrow/Ratio").GetRect().width, 200);
}

TEST_F(WidgetLayout, AnchorsSurviveAParentWithoutSize) {
    MakePanel(R"({"name": "Empty", "RectTransform": {"size": [0, 0]}, "children": [
        {"name": "Ratio", "RectTransform": {}, "ContentRatioFitter": {"_horFit": true, "_useAnchors": true}}]})");
    // A ratio to a width of 0 has no usable value, so the anchor must stay at the middle.
    EXPECT_THAT(At("Empty/Ratio").GetAnchorMax(), IsNear(0.5F, 0.5F));
}

}  // namespace
