/*
 * Drives toggles, a slider and a scroll view with simulated presses and drags, then checks values,
 * events and layout. Panels are built from JSON, and parts are looked up by path. Positions are in
 * screen pixels with y upwards, and the expected values follow from the sizes given in the JSON.
 * The scroll tests share one view whose content overhangs by 1000, so a scroll offset divided by
 * 1000 is the share scrolled.
 */
#include "platform/input/input_feed.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "support/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using UiControls = UiTest;

TEST_F(UiControls, AGroupKeepsExactlyOneToggleOn) {
    MakePanel(R"({"name": "Tabs", "ToggleGroup": {}, "HorizontalLayoutGroup": {}, "children": [
        {"name": "A", "Image": {}, "Toggle": {"group": "..", "isOn": true}},
        {"name": "B", "Image": {}, "Toggle": {"group": "..", "graphic": "./Mark"},
         "children": [{"name": "Mark", "Image": {}}]}]})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by copy because the loop variable ends before the toggle is
        // clicked.
        At<Toggle>("Tabs/" + name).ValueChanged.Connect([&, name](bool isOn) {
            changes.push_back(name + (isOn ? "+" : "-"));
        });
    }
    EXPECT_EQ(At<Image>("Tabs/B/Mark").GetTint().a, 0);

    Click("Tabs/B");
    // The second click would switch off the last toggle that is on, so the group ignores it and no
    // change is reported.
    Click("Tabs/B");
    // Gives the mark's fade time to finish.
    RunFor(0.2);
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
    EXPECT_EQ(At<Image>("Tabs/B/Mark").GetTint().a, 1);
}

TEST_F(UiControls, ASliderJumpsToAPressAndFollowsItsHandle) {
    MakePanel(R"({"name": "Slider", "RectTransform": {"dock": "BottomLeft", "at": [100, 100], "size": [200, 20]},
        "Image": {}, "Slider": {"fillRect": "./Fill", "handleRect": "./Knob", "maxValue": 100, "wholeNumbers": true},
        "children": [{"name": "Fill", "RectTransform": {"dock": "Fill"}},
                     {"name": "Knob", "RectTransform": {"size": [20, 0]}}]})");
    Slider& slider = At<Slider>("Slider");
    Click({150, 110});
    // The track runs from 100 to 300, so 150 is a quarter of the way.
    EXPECT_EQ(slider.GetValue(), 25);
    EXPECT_EQ(AreaOf("Slider/Fill"), Rect(100, 100, 50, 20));
    // The knob spans 140 to 160. Gripping it at 158 keeps an offset of 8, so the release at 178
    // puts its centre at 170, which is 35. The vertical movement does not count.
    Drag({158, 110}, {178, 300});
    EXPECT_EQ(slider.GetValue(), 35);
    Drag({170, 110}, {900, 110});
    EXPECT_EQ(slider.GetValue(), 100);

    slider.SetValue(NAN);
    slider.SetDirection(SlideDirection::RightToLeft);
    // Reversed, the slider has its minimum at the right end. The knob at 300 therefore shows that
    // NAN was taken as 0.
    EXPECT_THAT(CenterOf("Slider/Knob"), IsNear(300, 110));
}

/// A view 200 high over content 1200 high, which is one big button.
class UiScrollView : public UiTest {
protected:
    UiScrollView() {
        MakePanel(R"({"name": "List", "RectTransform": {"size": [200, 200]}, "RectMask": {},
            "ScrollRect": {"content": "./Content", "horizontal": false, "verticalScrollbar": "./Bar"}, "children": [
                {"name": "Content", "RectTransform": {"dock": "FillTop", "size": [0, 1200]}, "Image": {}, "Button": {}},
                {"name": "Bar", "RectTransform": {"dock": "FillRight", "size": [20, 0]}, "Image": {},
                 "Scrollbar": {"handleRect": "./Handle", "direction": "BottomToTop"},
                 "children": [{"name": "Handle", "RectTransform": {"dock": "Fill"}}]}]})");
        list = At<ScrollRect>("List");
        bar = At<Scrollbar>("List/Bar");
    }

    // 0 is the top of the content and 1000 its end; an overdrag at the top gives negative values.
    float Scrolled() const { return list->content->GetAnchoredPosition().y; }

    const Vector2 middle{667, 375};
    Ref<ScrollRect> list;
    Ref<Scrollbar> bar;
};

TEST_F(UiScrollView, AFlingGlidesToRestAndIsNoClick) {
    At<Button>("List/Content").Clicked.Connect([] { ADD_FAILURE() << "clicked"; });
    Drag(middle, middle + Vector2(30, 80));
    const float atRelease = Scrolled();
    ASSERT_TRUE(RunUntil([&] { return list->velocity == Vector2(); }));
    // Whatever is gained after the release comes from the fling's velocity alone.
    EXPECT_GT(Scrolled(), atRelease + 100);
    // The drag also went 30 sideways, which a view with horizontal scrolling off has to ignore.
    EXPECT_EQ(list->content->GetAnchoredPosition().x, 0);
    EXPECT_NEAR(bar->GetValue(), 1 - Scrolled() / 1000, 1e-4);
}

TEST_F(UiScrollView, AnOverdragSpringsBackOrIsClamped) {
    Press(middle);
    MoveTo(middle - Vector2(0, 200), 10);
    // The content follows an overdrag with resistance: a pull of 200 moves it by less than 100.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    EXPECT_GT(list->GetNormalizedPosition(1), 1);
    // The normalised position may go beyond 1, but the bar's value stays within its range.
    EXPECT_EQ(bar->GetValue(), 1);
    Release();
    RunFor(1.5);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    EXPECT_EQ(list->GetNormalizedPosition(1), 1);

    list->movementType = MovementType::Clamped;
    Drag(middle, middle - Vector2(0, 200));
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(UiScrollView, OutsideMovesAreKeptInMidDragAndReported) {
    Press(middle);
    MoveTo(middle + Vector2(0, 20));
    list->content->SetAnchoredPosition({0, 500});
    MoveTo(middle + Vector2(0, 30));
    // The drag goes on from the place set by code: 500 plus the last 10 pixels, instead of jumping
    // back to 30.
    EXPECT_NEAR(Scrolled(), 510, 0.01);
    // Holding still lets the velocity die away, so the release starts no fling that would add
    // reports below.
    RunFor(1);
    Release();

    std::vector<float> reported;
    list->ValueChanged.Connect([&](Vector2 position) { reported.push_back(position.y); });
    list->content->SetAnchoredPosition({0, 250});
    Step(3);
    // 1 - 250 / 1000 = 0.75, reported once although three steps pass.
    EXPECT_THAT(reported, ElementsAre(0.75F));
}

TEST_F(UiScrollView, TheBarTheWheelAndTheNormalisedPositionMoveIt) {
    // The bar's size is the visible share, 200 of 1200.
    EXPECT_FLOAT_EQ(bar->GetSize(), 1 / 6.0F);
    bar->SetValue(0.5F);
    EXPECT_NEAR(Scrolled(), 500, 0.01);
    // The bar is 20 wide at the right edge of the view, so its middle is at x = 757. The target
    // lies far below it, which drags the handle to its end.
    Drag(CenterOf("List/Bar/Handle"), {757, 0});
    EXPECT_NEAR(Scrolled(), 1000, 0.01);

    InputFeed::MouseMove(middle);
    // Two notches upwards take 80 off the offset, 40 for each.
    InputFeed::MouseWheel({0, 2});
    Step();
    EXPECT_NEAR(Scrolled(), 920, 0.01);

    At("List").SetLocalScale({});  // as at the start of a pop-up
    // At scale zero no distance can be read back from world space, so the position has to come
    // from local sizes.
    list->SetNormalizedPosition(1, 1);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

}  // namespace
}  // namespace engine
