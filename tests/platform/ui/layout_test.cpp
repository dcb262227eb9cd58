/*
 * Builds UI objects from JSON, lets layout run and compares the resulting rectangles with ones
 * worked out by hand. Rectangles are x, y, width and height from the lower left corner of a canvas
 * of 1334 by 750 units. Size and anchor changes show at once, while the row and grid tests call
 * Step() before they read where the children were put.
 */
#include "platform/ui/layout/layout.h"

#include "platform/render/screen.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/rect/rect_utility.h"
#include "support/ui/ui_test.h"

namespace engine {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AuthoredRectanglesAndTheirCopiesLandWhereTheyAreDocked) {
    // Margins come in the order left, right, top, bottom: 1334 - 10 - 20 = 1304 wide and 750 - 30
    // - 40 = 680 high. FillTop applies its margin to the stretched width alone, 1334 - 2 * 8 =
    // 1318, and stays flush with the top at 750 - 60 = 690.
    const std::pair<const char*, Rect> cases[] = {
        {R"({})", {617, 325, 100, 100}},
        {R"({"dock": "TopRight", "at": [-10, -20], "size": [200, 50]})", {1124, 680, 200, 50}},
        {R"({"anchors": "BottomLeft", "size": [40, 20]})", {-20, -10, 40, 20}},
        {R"({"dock": "Fill", "margins": [10, 20, 30, 40]})", {10, 40, 1304, 680}},
        {R"({"dock": "FillTop", "size": [0, 60], "margins": 8})", {8, 690, 1318, 60}},
        {R"({"anchors": [0.5, 0, 1, 0.2]})", {667, 0, 667, 150}},
    };
    for (const auto& [fields, area] : cases) {
        const Ref<GameObject> panel = MakePanel(R"({"name": "A", "RectTransform": )" + std::string(fields) + "}");
        const Ref<GameObject> copy = Instantiate(*panel, canvas->transform());
        EXPECT_EQ(AreaOf("A"), area) << fields;
        EXPECT_EQ(AreaOf("A(Clone)"), area) << fields;
        // Both must go before the next case, because AreaOf finds objects by name and the names
        // repeat.
        DestroyImmediate(panel);
        DestroyImmediate(copy);
    }
}

TEST_F(UiLayout, RectangleValuesAgreeAtOnceAlsoWhileInactive) {
    MakePanel(R"({"name": "A", "active": false, "RectTransform": {"dock": "BottomLeft", "size": [200, 100]},
                  "children": [{"name": "B", "RectTransform": {"dock": "Fill", "margins": 10}}]})");
    RectTransform& child = At("A/B");
    At("A").SetSizeDelta({400, 300});
    EXPECT_EQ(AreaOf("A/B"), Rect(10, 10, 380, 280));

    // With stretched anchors the size delta is relative to the parent, so a width of 100 is stored
    // as 100 - 400 = -300.
    child.SetSizeWithCurrentAnchors(0, 100);
    EXPECT_THAT(child.GetSizeDelta(), IsNear(-300, -20));
    // The parent's pivot is its lower left corner and the child's anchors centre on (200, 150), so
    // a local x of 220 reads as 20.
    child.SetLocalPose({220, 150, 0}, {}, Vector3::One());  // as a clip poses it
    EXPECT_THAT(child.GetAnchoredPosition(), IsNear(20, 0));
    child.SetLocalPosition({210, 150, 0});
    EXPECT_THAT(child.GetAnchoredPosition(), IsNear(10, 0));
    // The vertical edge leaves x alone, 210 - 100 / 2 = 160, and puts the bottom at 300 - 5 - 50 =
    // 245.
    child.SetInsetAndSizeFromParentEdge(RectEdge::Top, 5, 50);
    EXPECT_EQ(AreaOf("A/B"), Rect(160, 245, 100, 50));
    EXPECT_THAT(child.GetWorldCorners()[1], IsNear(160, 295, 0));

    EXPECT_THROW(child.SetSizeDelta({NAN, 1}), Error);
    EXPECT_EQ(child.GetRect().Size(), Vector2(100, 50));
}

TEST_F(UiLayout, TheScalerKeepsTheReferenceHeightOrWidth) {
    // Matching the height gives a scale of 1500 / 750 = 2 and so 1000 units across. Matching the
    // width gives 2000 / 1334 and so 1500 * 1334 / 2000 = 1000.5 units of height.
    Screen::SetResolution(2000, 1500);
    Step();
    EXPECT_THAT(canvas->rectTransform().GetRect().Size(), IsNear(1000, 750));
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    Step();
    EXPECT_THAT(canvas->rectTransform().GetRect().Size(), IsNear(1334, 1000.5F));
}

TEST_F(UiLayout, APanelWithACanvasGetsItsOwnRectangleBackWhenNested) {
    const Ref<GameObject> panel = Make(R"({"name": "A", "RectTransform": {"dock": "Fill"}, "Canvas": {}})");
    // The canvas is a root for one step first, so that the docking has to survive that and apply
    // again under a parent.
    Step();
    panel->transform().SetParent(canvas->transform(), false);
    EXPECT_EQ(AreaOf("A"), Rect(0, 0, 1334, 750));
}

TEST_F(UiLayout, ARowSharesOutItsWidth) {
    MakePanel(R"({"name": "Row", "RectTransform": {"dock": "BottomLeft"},
        "HorizontalLayoutGroup": {"padding": 10, "spacing": 10, "childControlWidth": true}, "children": [
            {"name": "A", "LayoutElement": {"min": [20, -1], "preferred": [100, -1]}},
            {"name": "B", "LayoutElement": {"min": [50, -1], "preferred": [70, -1], "flexible": [1, -1]}}]})");
    // Padding and spacing take 30 of the row. At 50 the remaining 20 is below the minimum sum of
    // 70, so both keep their minimum. At 150 the 120 left is halfway between the minimum sum 70
    // and the preferred sum 170, giving 60 each. At 500 the surplus of 300 goes to B, which alone
    // is flexible.
    const std::array<float, 3> cases[] = {{50, 20, 50}, {150, 60, 60}, {200, 100, 70}, {500, 100, 370}};
    for (const auto [row, first, second] : cases) {
        At("Row").SetSizeDelta({row, 120});
        Step();
        EXPECT_EQ(AreaOf("Row/A"), Rect(10, 10, first, 100)) << row;
        EXPECT_EQ(AreaOf("Row/B"), Rect(20 + first, 10, second, 100)) << row;
    }
}

TEST_F(UiLayout, AFittedColumnFollowsItsChildren) {
    MakePanel(R"({"name": "Column", "RectTransform": {"dock": "TopLeft"}, "VerticalLayoutGroup": {"spacing": 5},
        "ContentSizeFitter": {"verticalFit": "PreferredSize"}, "children": [
            {"name": "A", "RectTransform": {"size": [100, 20]}},
            {"name": "B", "RectTransform": {}, "VerticalLayoutGroup": {}, "LayoutElement": {},
             "ContentSizeFitter": {"verticalFit": "PreferredSize"},
             "children": [{"name": "Inner", "RectTransform": {"size": [100, 30]}}]}]})");
    // The height is 20 + 5 + 30 = 55, hung from the top edge: 750 - 55 = 695.
    EXPECT_EQ(AreaOf("Column"), Rect(0, 695, 100, 55));

    At("Column/B/Inner").SetSizeDelta({100, 40});
    At("Column/B").SetAsFirstSibling();
    Canvas::ForceUpdateCanvases();
    // B now comes first with 40, then 5 of spacing and A's 20, which ends at 750 - 65 = 685.
    EXPECT_EQ(AreaOf("Column/A"), Rect(0, 685, 100, 20));

    Find("Column/A").SetActive(false);
    EXPECT_EQ(Layout::GetPreferredSize(At("Column"), 1), 40) << "before any pass";
    Step();
    EXPECT_EQ(AreaOf("Column").height, 40);

    At<LayoutElement>("Column/B").SetIgnoreLayout(true);
    Step();
    EXPECT_EQ(AreaOf("Column").height, 0);
}

TEST_F(UiLayout, AGridFillsFromItsCornerAlongItsAxis) {
    // Cells are 100 by 100. Without spacing three fit into 350, so the fifth is second in the
    // second row. With a spacing of 30 only two fit, which puts it in the third row at 400 - 2 *
    // 110 - 100 = 80. The fixed counts stand at 2, and LowerRight alignment moves the block of 200
    // by 300 to x = 150.
    const std::pair<const char*, Vector2> placesOfTheFifth[] = {
        {R"({})", {100, 200}},
        {R"({"spacing": [30, 10]})", {0, 80}},
        {R"({"startCorner": "LowerRight"})", {100, 300}},
        {R"({"startAxis": "Vertical", "constraint": "FixedRowCount"})", {200, 300}},
        {R"({"constraint": "FixedColumnCount", "childAlignment": "LowerRight"})", {150, 0}},
    };
    for (const auto& [fields, place] : placesOfTheFifth) {
        const Ref<GameObject> grid = MakePanel(
            R"({"name": "Grid", "RectTransform": {"dock": "BottomLeft", "size": [350, 400]}, "GridLayoutGroup": )" +
            std::string(fields) + "}");
        for (const char* name : {"1", "2", "3", "4", "5"}) RectTransform::Create(name, grid->transform());
        Step();
        EXPECT_EQ(AreaOf("Grid/5"), Rect(place, {100, 100})) << fields;
        DestroyImmediate(grid);
    }
}

}  // namespace
}  // namespace engine
