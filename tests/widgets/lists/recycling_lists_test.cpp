#include "widget_test.h"
#include "widgets/lists/ui_diff_size_warp_content.h"

using namespace engine;

namespace {

/// Notes the items that its clicks hit.
class ClickedDiffSizeList : public UIDiffSizeWarpContent {
public:
    static void Describe(Fields<ClickedDiffSizeList>& fields) { fields.Include<UIDiffSizeWarpContent>(); }

    std::set<int> clicked;

private:
    void OnClick(int index) override { clicked.insert(index); }
};

const RegisterComponent<ClickedDiffSizeList> kClickedDiffSizeListType("ClickedDiffSizeList");

class RecyclingListTest : public WidgetTest<> {
protected:
    /// A view of 200 x 200 with a scroll bar, around a list of that class with those further fields. Scripts see it as
    /// `scriptClass`, when that is given.
    void ShowList(std::string_view className, std::string_view fields, std::string_view contentExtras = "",
                  std::string_view scriptClass = "") {
        Show(R"({"RectTransform": {"size": [200, 200]}, "Image": {},
            "ReScrollRect": {"content": "./Content", "horizontal": false, "verticalScrollbar": "./Bar"},
            ")" + std::string(className) +
                 R"(": {"scrollRect": ".", "content": "./Content", )" + std::string(fields) + R"(},
            "children": [
                {"name": "Content", "RectTransform": {"dock": "TopLeft", "size": [200, 0]})" +
                 std::string(contentExtras) + R"(},
                {"name": "Bar", "Scrollbar": {}},
                {"name": "Item", "active": false, "RectTransform": {"dock": "TopLeft"}},
                {"name": "Header", "active": false, "RectTransform": {"dock": "TopLeft"}}]})",
             scriptClass.empty() ? className : scriptClass);
    }

    void ShowGrid(std::string_view contentExtras = "") {
        ShowList("UIWarpContent", R"("goItemPrefab": "./Item", "arrangement": "Vertical", "maxPerLine": 2,
            "viewCount": 3, "cellWidth": 100, "cellHeight": 100, "CanLerp": true, "lerpType": "Vertical")",
                 contentExtras);
    }

    void ShowChat() {
        ShowList("UIDiffSizeWarpContent", R"("itemPrefab": "./Item", "spacing": [0, 10], "needMoveTop": false)");
        RunLua(R"(
            for i, height in ipairs { 100, 50, 80 } do widget:AddItem(i - 1, Vector2.New(200, height)) end
            function widget.onLoadHistoryItemLua()
                note("asked")
                widget:AddItem(0, Vector2.New(200, 60), 0)
            end
            function widget.onHistoryAddLua() note("added", widget.lstData.Count) end)");
        Step();
    }

    std::string ShownNames() {
        std::set<std::string> names;
        for (const Transform* child : At("Content").Children()) {
            if (child->gameObject().IsActiveSelf()) names.insert(child->GetName());
        }
        std::string text;
        for (const std::string& name : names) text += name + " ";
        return text;
    }

    float Scrolled() { return At("Content").GetAnchoredPosition().y; }
};

TEST_F(RecyclingListTest, GridReusesObjectsThenSnapsAndReportsOneStop) {
    ShowGrid();
    RunLua(R"(
        widget:AddInitFunction({ tag = "me" })
        function widget.onInitializeItemLua(self, item, index) note(index) end
        function widget.onBeginDragLua(self) note("press", self.tag) end
        function widget.onStopLua(self, bar) note("stop") end
        widget:Init(10))");
    Step();
    EXPECT_EQ(Notes(), "0 1 2 3 4 5 0 1 2 3 4 5");

    PullAndRest({0, 130});
    RunFor(2);
    EXPECT_EQ(Notes(), "press:me 6 7 stop");
    EXPECT_EQ(ShownNames(), "Item2 Item3 Item4 Item5 Item6 Item7 ");
    EXPECT_EQ(At("Content").GetChildCount(), 6);
    EXPECT_EQ(At("Content/Item7").GetLocalPosition(), Vector3(100, -300, 0));
    EXPECT_NEAR(Scrolled(), 100, 0.1);
}

TEST_F(RecyclingListTest, GridSurvivesCallbacksThatChangeIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"widget:DelItem(0)", "Item0 Item1 Item2 Item3 Item4 "},
        {"widget:ClearItems()", ""},
        {"widget:Init(2)", "Item0 Item1 "},
        {"widget.maxPerLine = 0; widget:Init(9)", "Item0 Item1 Item2 "},
    };
    for (const auto& [change, shown] : cases) {
        for (const int atCall : {2, 8}) {  // in the window pass, and in the refresh pass
            ShowGrid();
            RunLua(
                Format("local calls = 0 function widget.onInitializeItemLua() calls = calls + 1 "
                       "if calls == {0} then {1} end end widget:Init(6)",
                       atCall, change));
            Step(2);
            EXPECT_EQ(ShownNames(), shown) << change << " at call " << atCall;
        }
    }
}

TEST_F(RecyclingListTest, FixedGridScrollsOnceItOutgrowsItsLimitAndAimsAtItems) {
    ShowGrid(R"(, "GridLayoutGroup": {})");
    RunLua("widget:Init(3)");
    Step();
    PullAndRest({0, 100});
    EXPECT_EQ(Scrolled(), 0);

    RunLua("widget:Init(50)");
    PullAndRest({0, 100});
    EXPECT_NEAR(Scrolled(), 100, 1);
    RunLua("widget:AimAtFirstPos(21) check(widget.GetCurrentScrollPerLineIndex, 10)");
    EXPECT_THAT(ErrorOf("widget:Init(2e9)"), testing::HasSubstr("cannot hold"));
}

TEST_F(RecyclingListTest, OpenHeaderStaysPinnedUntilItsGroupEnds) {
    ShowList("UIGroupWarpContent", R"("goItemPrefab": "./Item", "goHeaderPrefab": "./Header", "headerHeight": 40,
        "cellHeight": 60, "heightSpace": 10)");
    RunLua(R"(
        function widget.onInitializeItemLua(object, name, index) object.name = name .. index end
        widget:Init({ 3, 2 })
        check(at("Content").rect.height, 90)
        widget:ClickHeader(0)
        check(at("Content").rect.height, 300)
        check(widget:GetItemGroupId(4), 1)
        check(widget:GetItemIndexInGroup(4), 1)
        widget:AddItem(0, 1)
        widget:AddHeader(9))");
    const std::pair<float, float> scrolledAndHeader[] = {{100, -100}, {270, -270}, {300, -280}};
    for (const auto& [scrolled, header] : scrolledAndHeader) {
        At("Content").SetAnchoredPosition({0, scrolled});
        Step();
        EXPECT_EQ(At("Content/Header0").GetLocalPosition().y, header) << scrolled;
    }
}

TEST_F(RecyclingListTest, ChatLoadsHistoryAtMostOnceASecond) {
    ShowChat();
    EXPECT_EQ(At("Content/Item1").GetAnchoredPosition().y, -110);
    EXPECT_EQ(At("Content/Item2").GetAnchoredPosition().y, -170);

    Drag(kMiddle, kMiddle - Vector2(0, 80), 4);
    EXPECT_EQ(Notes(), "asked");
    RunFor(0.25);
    EXPECT_EQ(Notes(), "added:4");
    Drag(kMiddle, kMiddle - Vector2(0, 150), 4);
    EXPECT_EQ(Notes(), "");
    RunFor(1);
    Drag(kMiddle, kMiddle - Vector2(0, 150), 4);
    EXPECT_EQ(Notes(), "asked");
}

TEST_F(RecyclingListTest, ChatKeepsAWaitingBatchWhenItIsHidden) {
    ShowChat();
    Drag(kMiddle, kMiddle - Vector2(0, 80), 4);
    root->SetActive(false);
    root->SetActive(true);
    Step();
    Drag(kMiddle, kMiddle - Vector2(0, 80), 4);
    RunFor(0.25);
    EXPECT_EQ(Notes(), "asked added:4");
}

// All four have objects; points of the screen are tried from above the list to below it.
TEST_F(RecyclingListTest, ChatClicksReachEveryItemThatHasAnObject) {
    ShowList("ClickedDiffSizeList", R"("itemPrefab": "./Item", "spacing": [0, 10], "needMoveTop": false)", "",
             "UIDiffSizeWarpContent");
    const Ref<ClickedDiffSizeList> list = root->GetComponent<ClickedDiffSizeList>();
    const float heights[] = {100, 50, 80, 40};
    for (int index = 0; index < 4; ++index) list->AddItem(index, {200, heights[index]});
    Step();
    EXPECT_EQ(ShownNames(), "Item0 Item1 Item2 Item3 ");
    for (float y = 0; y < 750; y += 4) {
        PointerEventData click;
        click.position = {kMiddle.x, y};
        list->OnPointerClick(click);
    }
    EXPECT_EQ(list->clicked, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(RecyclingListTest, PrefabHelperReusesHidesAndAddsChildren) {
    Show(R"({"children": [{"name": "Item", "active": false}, {"name": "Content",
        "GridLayoutGroup": {"spacing": [0, 10]}, "PrefabHelper": {"prefabObj": "../Item", "hasGrid": true},
        "children": [{"name": "A"}, {"name": "B"}]}]})");
    RunLua(R"(
        widget = at("Content"):GetComponent(typeof(PrefabHelper))
        function widget.onInitializeItemLua(item, index, kind) note(item.name, index, kind) end
        widget:CheckAndCreateObjs(1, 7))");
    EXPECT_EQ(ShownNames(), "A ");
    RunLua("widget:CheckAndCreateObjs(3, 8) check(at('Content').rect.height, 320)");
    EXPECT_EQ(ShownNames(), "A B Item2 ");
    EXPECT_EQ(Notes(), "A:0:7 A:0:8 B:1:8 Item2:2:8");
}

}  // namespace
