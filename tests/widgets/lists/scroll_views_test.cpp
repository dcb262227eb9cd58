#include "platform/render/renderers/renderer.h"
#include "platform/ui/controls/scroll_rect.h"
#include "widget_test.h"

using namespace engine;

namespace {

class ScrollViewTest : public WidgetTest<> {
protected:
    /// Cells 100 high in a view of 500, each named after its item.
    void ShowCells(const std::string& movement, int count) {
        Show(R"({"RectTransform": {"size": [200, 500]}, "Image": {},
            "UIScrollRectWithBar": {"Prefab": "./Cell", "_content": "./Content", "_axis": "Vertical", "_moveAxis": "Y",
                "_verticalScrollbar": "./Bar", "_movementType": ")" +
                 movement + R"("},
            "children": [
                {"name": "Content", "RectTransform": {"dock": "FillTop"}, "VerticalLayoutGroup": {},
                 "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
                {"name": "Bar", "Scrollbar": {}},
                {"name": "Cell", "active": false, "RectTransform": {}}]})",
             "OrvoEngine.UI.UIScrollRectWithBar");
        RunLua(R"(
            local itemOf = {}
            function widget.FillCellAction(cell, index) itemOf[cell] = index end
            function scrolled()
                for cell, index in pairs(itemOf) do
                    if cell.activeSelf then return cell.transform.position.y - 575 + 100 * index end
                end
            end)");
        RunLua(Format("widget:RefillCells({0}, 0)", count));
        Step();
    }

    double CellsScrolled() { return Eval("scrolled()").AsNumber(); }
};

TEST_F(ScrollViewTest, CellsFollowTheFingerWithoutJumpsAndTheBarFollowsTheWholeList) {
    ShowCells("Elastic", 50);
    Pull({0, -50});
    EXPECT_NEAR(CellsScrolled(), -26.07, 0.01);
    for (int distance = 0; distance <= 900; distance += 30) {
        MoveTo(kMiddle + Vector2(0, distance - 20.0F));
        ASSERT_NEAR(CellsScrolled(), distance, 30) << "a line came or went with a jump";
    }
    EXPECT_LT(At("Content").GetChildCount(), 12);
    RunLua(R"(
        local bar = at("Bar"):GetComponent(typeof(OrvoEngine.UI.Scrollbar))
        check(bar.size, 0.1)
        check(bar.value, scrolled() / 4500))");
}

TEST_F(ScrollViewTest, ClampedGlidePassesLinesAndStopsAtTheEnd) {
    ShowCells("Clamped", 12);
    Pull({0, 300});
    Release();
    double last = CellsScrolled();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_GE(CellsScrolled(), last - 0.01);
        last = CellsScrolled();
    }
    EXPECT_NEAR(last, 700, 0.1);
}

TEST_F(ScrollViewTest, AHorizontalListFollowsTheFingerAndRefillsFromItsRightEnd) {
    Show(R"({"RectTransform": {"size": [500, 200]}, "Image": {},
        "UIScrollRect": {"Prefab": "./Cell", "_content": "./Content", "_axis": "Horizontal", "_moveAxis": "X"},
        "children": [
            {"name": "Content", "RectTransform": {"dock": "FillLeft"}, "HorizontalLayoutGroup": {},
             "ContentSizeFitter": {"horizontalFit": "PreferredSize"}},
            {"name": "Cell", "active": false, "RectTransform": {}, "LayoutElement": {"preferred": [100, 200]}}]})",
         "OrvoEngine.UI.UIScrollRect");
    RunLua(R"(
        local itemOf = {}
        function widget.FillCellAction(cell, index) itemOf[cell] = index end
        function scrolled()
            for cell, index in pairs(itemOf) do
                if cell.activeSelf then return 467 + 100 * index - cell.transform.position.x end
            end
        end
        widget:RefillCells(30, 0))");
    Step();
    EXPECT_NEAR(CellsScrolled(), 0, 0.01);
    Pull({-50, 0});
    for (int distance = 0; distance <= 900; distance += 30) {
        MoveTo(kMiddle - Vector2(distance + 20.0F, 0));
        ASSERT_NEAR(CellsScrolled(), distance, 30) << "a column came or went with a jump";
    }
    EXPECT_LT(At("Content").GetChildCount(), 14);
    Release();

    RunLua("widget:RefillCellsFromEnd(30, 0)");
    Step();
    EXPECT_NEAR(CellsScrolled(), 2500, 0.01) << "the last item ends at the view's right edge";
}

TEST_F(ScrollViewTest, ArrowsMoveTheContentAndShowOnlyWhileThereIsMoreThatWay) {
    Show(R"({"RectTransform": {"size": [200, 200]}, "Image": {},
        "ScrollRect": {"content": "./Content", "horizontalScrollbar": "./Across", "verticalScrollbar": "./Down",
            "movementType": "Clamped", "inertia": false},
        "UI_ScrollerCtrl": {"button_L": "./L", "button_R": "./R", "button_U": "./U", "button_D": "./D",
            "obj_Content": "./Content", "move_offset": 50},
        "children": [
            {"name": "Content", "RectTransform": {"dock": "TopLeft", "size": [203, 203]}},
            {"name": "Across", "Scrollbar": {}}, {"name": "Down", "Scrollbar": {}},
            {"name": "L", "RectTransform": {"at": [-80, 0], "size": [30, 30]}, "Image": {}, "Button": {}},
            {"name": "R", "RectTransform": {"at": [80, 0], "size": [30, 30]}, "Image": {}, "Button": {}},
            {"name": "U", "RectTransform": {"at": [0, 80], "size": [30, 30]}, "Image": {}, "Button": {}},
            {"name": "D", "RectTransform": {"at": [0, -80], "size": [30, 30]}, "Image": {}, "Button": {}}]})",
         "OrvoEngine.UI.ScrollRect");
    Step(2);
    const auto widget = [&]() -> ScrollRect& { return *root->GetComponent<ScrollRect>(); };
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"L", "R", "U", "D"}) {
            if (At(name).gameObject().IsActiveSelf()) names += name;
        }
        return names;
    };
    widget().SetNormalizedPosition({0.5F, 0.5F});
    Step();
    EXPECT_EQ(shown(), "LRUD") << "nothing hides while both ways are open";
    widget().SetNormalizedPosition({1, 1});
    Step();
    EXPECT_EQ(shown(), "LRD") << "a bar this full moves no arrow across, but one down";

    At("Content").SetSizeDelta({203, 1000});
    At("Content").SetAnchoredPosition({0, 400});
    Step(2);
    EXPECT_EQ(shown(), "LRUD");
    for (const auto& [arrow, height] : {std::pair("U", 350), std::pair("D", 400), std::pair("D", 450)}) {
        Click(At(arrow).gameObject());
        RunFor(0.6);
        EXPECT_EQ(At("Content").GetAnchoredPosition().y, height) << arrow;
    }
    EXPECT_EQ(shown(), "LRUD");
}

TEST_F(ScrollViewTest, RowsSnapToTheFrameOnTheirOwnAxisAndAJumpLinesOneUpAtOnce) {
    Show(R"({"RectTransform": {"size": [200, 200]}, "Image": {},
        "ScrollRect": {"content": "./Content", "horizontal": false},
        "ScrollViewLayout": {"itemPrefab": "./Row", "LayoutParent": "./Content", "scroll": ".",
            "anchorObject": "./Frame", "CanLerp": true, "lerpType": "Vertical"},
        "children": [
            {"name": "Content", "RectTransform": {"dock": "FillTop"}, "VerticalLayoutGroup": {},
             "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
            {"name": "Frame", "RectTransform": {"at": [30, 80], "size": [200, 40]}},
            {"name": "Row", "active": false, "RectTransform": {"size": [200, 40]}}]})",
         "ScrollViewLayout");
    RunLua(R"(
        for row = 1, 10 do widget:Create(function(item) item.name = "Row" .. row item:SetActive(true) end) end
        widget.startDragFunc = function() note("drag") end
        widget:SetRefreshFunc(function() note("settled", widget.anchorIndex) end))");
    Step(2);
    const float x = At("Content").GetPosition().x;
    const auto rowOffFrame = [&](const char* row) { return At(row).GetPosition().y - At("Frame").GetPosition().y; };
    PullAndRest({0, 95});
    RunFor(2);
    EXPECT_EQ(Notes(), "settled:0 drag settled:2") << "it starts settled on the first row";
    EXPECT_NEAR(rowOffFrame("Content/Row3"), 0, 0.5) << "95 is nearer 80 than 120";
    EXPECT_EQ(At("Content").GetPosition().x, x);

    RunLua("widget:LerpToIndex(6)");
    EXPECT_NEAR(rowOffFrame("Content/Row7"), 0, 0.01);
    EXPECT_EQ(At("Content").GetPosition().x, x);
    RunLua(R"(widget:CreateWithGameobject(at("Content/Row1").gameObject, function(item) item.name = "Row0" end))");
    EXPECT_EQ(At("Content").GetChild(0).GetName(), "Row0");
    RunFor(0.1);
    EXPECT_NEAR(rowOffFrame("Content/Row6"), 0, 0.01) << "the same place in the list, now one row further down";
}

TEST_F(ScrollViewTest, ChildrenNearTheAnchorStandLargerAndHigher) {
    Show(R"({"RectTransform": {"size": [200, 200]}, "ScrollRect": {"content": "./Content"},
        "BottomScrollViewLayout": {"scrollRect": ".", "anchorObject": "./Anchor"},
        "children": [{"name": "Anchor", "RectTransform": {"at": [0, 5]}},
            {"name": "Content", "RectTransform": {}, "children": [
                {"name": "On", "RectTransform": {"at": [0, 0]}}, {"name": "Near", "RectTransform": {"at": [1, 0]}},
                {"name": "Far", "RectTransform": {"at": [-3, 0]}}]}]})");
    Step();
    for (const auto& [child, scale, drop] :
         {std::tuple("On", 1.0F, 0.0F), std::tuple("Near", 0.75F, 0.1F), std::tuple("Far", 0.5F, 0.3F)}) {
        const std::string path = std::string("Content/") + child;
        EXPECT_NEAR(At(path).GetLocalScale().x, scale, 0.001) << child;
        EXPECT_NEAR(At("Anchor").GetPosition().y - At(path).GetPosition().y, drop, 0.001) << child;
    }
}

TEST_F(ScrollViewTest, RingTurnsWithUprightItemsAndSpringsBack) {
    Show(R"({"RectTransform": {"size": [400, 400]}, "Image": {},
        "UIRingWrapContent": {"m_Content": "./Ring", "m_ItemPrefab": "./Item", "m_Radius": 100, "m_StartAngle": 90,
            "m_OneItemAngle": 30},
        "children": [{"name": "Ring", "RectTransform": {}}, {"name": "Item", "active": false}]})",
         "UIRingWrapContent");
    RunLua("function widget.onInitializeItemLua(self, item, index) note(self, index) end widget:InitItem(10)");
    EXPECT_EQ(Notes(), "nil:0 nil:1 nil:2 nil:3");
    EXPECT_NEAR(At("Ring/Item1").GetLocalPosition().x, -50, 0.01);

    Press(kMiddle + Vector2(50, 150));
    MoveTo(kMiddle + Vector2(150, 50), 20);
    RunFor(1);
    EXPECT_NEAR(At("Ring").GetEulerAngles().z, 50, 4);
    EXPECT_NEAR(Mathf::DeltaAngle(At("Ring/Item2").GetEulerAngles().z, 0), 0, 0.01);
    MoveTo(kMiddle);  // where the pointer has no angle
    Release();
    RunFor(2);
    EXPECT_NEAR(Mathf::DeltaAngle(At("Ring").GetEulerAngles().z, 0), 0, 0.01);
}

TEST_F(ScrollViewTest, PagesGlideToTheNearestOne) {
    Show(R"({"RectTransform": {"size": [200, 200]}, "Image": {},
        "ReScrollRect": {"content": "./Content", "vertical": false, "horizontalScrollbar": "./Bar"},
        "PageScrollTool": {"bottomParent": "./Dots", "bottomPrefab": "./Dot"},
        "children": [{"name": "Content", "RectTransform": {"dock": "Left", "size": [600, 200]}},
            {"name": "Bar", "Scrollbar": {}}, {"name": "Dots"}, {"name": "Dot"}]})",
         "PageScrollTool");
    RunLua("function widget.OnShowBottomItemLua(dot, page, isOn) if isOn then lit = page end end widget:InitPages(3)");
    Step();
    PullAndRest({-120, 0});
    RunFor(1);
    RunLua("check(lit, 1) check(at('Content').anchoredPosition.x, -200) widget:OnLeftClick()");
    RunFor(1);
    RunLua("check(lit, 2) check(at('Content').anchoredPosition.x, -400)");
}

TEST_F(ScrollViewTest, LoopingScrollerStepsOnClicksAndSwipes) {
    Show(R"({"RectTransform": {"size": [200, 400]}, "Image": {}, "ReScrollRect": {},
        "EnhancedScrollView2D": {"scrollRect": "."}, "children": [
            {"name": "A", "RectTransform": {"at": [0, -200]}}, {"name": "B", "RectTransform": {"at": [0, -100]}},
            {"name": "C", "RectTransform": {"at": [0, 0]}}, {"name": "D", "RectTransform": {"at": [0, 100]}},
            {"name": "E", "RectTransform": {"at": [0, 200]}}]})",
         "EnhancedScrollView2D");
    RunLua(R"(
        function widget.onItemSelectedLua(item, index, arrived) note(item.name, index, arrived) end
        widget:InitItems(10)
        widget:OnItemClicked("B"))");
    RunFor(0.4);
    EXPECT_EQ(Notes(), "D:0:true D:0:false C:1:false B:2:true");
    EXPECT_EQ(At("B").GetAnchoredPosition().y, 100);

    RunLua("widget.shouldFilter = true widget.selectIndex = 2 widget:OnItemClicked('B') widget.selectIndex = 0");
    Drag(kMiddle, kMiddle + Vector2(0, 100));
    RunFor(1);
    EXPECT_EQ(Notes(), "B:2:false A:3:true");

    RunLua("widget:InitItems(0) widget:OnButtonClicked(1)");
    RunFor(0.4);
    RunLua("check(widget:GetMoveFlag(), false)");
}

TEST_F(ScrollViewTest, CarouselSwipesPosesAlongAndReportsTapsOnTheCentre) {
    Make(R"({"tag": "MainCamera", "position": [0, 0, -5], "Camera": {}})");
    const Ref<GameObject> ring = Make(R"({"EnhancedScrollView": {}, "children": [
        {"name": "A", "position": [-2, 0, 2], "MeshRenderer": {"primitive": "Cube"}, "BoxCollider": {}},
        {"name": "B", "position": [0, 0, 0], "MeshRenderer": {"primitive": "Cube"}, "BoxCollider": {}},
        {"name": "C", "position": [2, 0, 2], "MeshRenderer": {"primitive": "Cube"}, "BoxCollider": {}}]})");
    const auto materialOf = [&](const char* page) {
        return ring->transform().Find(page)->GetComponent<Renderer>()->GetMaterial();
    };
    materialOf("B")->SetColor("_EmissionColor", Color::Red());
    SetGlobal("ring", ring);
    RunLua(R"(
        widget = ring:GetComponent(typeof(EnhancedScrollView))
        function widget.CenterFunc(page, arrived, index) note(page.name, arrived, index) end
        function widget.ClickFunc(page) note("tapped", page.name) end
        widget:InitScroll({ "A", "B", "C" }, 2))");

    Drag(kMiddle, kMiddle + Vector2(400, 0));
    RunFor(0.5);
    Click(kMiddle);
    EXPECT_EQ(Notes(), "C:false:2 B:true:1 tapped:B");
    EXPECT_EQ(materialOf("B")->GetColor("_EmissionColor"), Color::Red());
    EXPECT_NE(materialOf("C")->GetColor("_EmissionColor"), Color::Red());

    RunLua("widget:SetPageGrayState('A', true) widget:SetPageGrayState('Missing', true)");
    EXPECT_EQ(materialOf("A")->GetFloat("_Gray"), 1);
    EXPECT_EQ(materialOf("B")->GetFloat("_Gray"), 0);
    RunLua("widget:SetPageGrayState('A', false)");
    EXPECT_EQ(materialOf("A")->GetFloat("_Gray"), 0);
}

}  // namespace
