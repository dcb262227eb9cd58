/*
 * Tests the card widgets with a simulated finger: clicks that pass through a card, cards dragged
 * out of a scrolling list, and a row that slides its cards together. Lua callbacks write what they
 * receive through note(), and Notes() gives it back as text for comparison. HandTest builds a list
 * of four draggable cards that its tests share.
 */
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/toggle.h"
#include "widgets/cards/drag_hand_card.h"
#include "widgets/lists/widget_test.h"

using namespace engine;

namespace {

using CardsTest = WidgetTest<>;

TEST_F(CardsTest, AClickedCardClicksWhatLiesBeneathItOnce) {
    // All three lie over the same middle and later children are in front, so a finger there meets
    // the card first, then the toggle, then the button. Both controls beneath must get the click,
    // not just the nearer one.
    Show(R"({"RectTransform": {"size": [400, 400]}, "children": [
        {"name": "Button", "RectTransform": {"size": [300, 300]}, "Image": {}, "Button": {}},
        {"name": "Toggle", "RectTransform": {"size": [300, 300]}, "Image": {}, "Toggle": {"isOn": false}},
        {"name": "Card", "RectTransform": {"size": [200, 200]}, "Image": {}, "ClickHandCard": {
            "receivingObject": "./Glow", "OnPointerClickParam1": 4, "OnPointerClickParam2": 5,
            "OnPointerEnterParam1": 1, "OnPointerExitParam2": 2},
         "children": [{"name": "Glow", "RectTransform": {}}, {"name": "Label", "RectTransform": {}, "Image": {}}]}]})",
         "ClickHandCard");
    int pressed = 0;
    At("Button").GetComponent<Button>()->Clicked.Connect([&] { ++pressed; });
    RunLua(R"(
        widget = at("Card"):GetComponent(typeof(ClickHandCard))
        widget.OnPointerClickFun = function(a, b) note("card", a, b) end
        widget.OnPointerEnterFun = function(a, b) note("in", a, b) end
        widget.OnPointerExitFun = function(a, b) note("out", a, b) end)");
    // The card hides its receivingObject at the start and shows it only while the finger is on it.
    EXPECT_FALSE(At("Card/Glow").gameObject().IsActiveSelf());

    Press(kMiddle);  // on the card's label, which lies in front of it
    EXPECT_TRUE(At("Card/Glow").gameObject().IsActiveSelf());
    Release();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(At("Toggle").GetComponent<Toggle>()->IsOn()) << "a toggle beneath turns once, not back again";
    EXPECT_FALSE(At("Card/Glow").gameObject().IsActiveSelf()) << "a lifted finger has left";
    // Parameters that the JSON leaves out arrive as 0, hence "in:1:0" and "out:0:2". The order
    // matters too: the click comes before the leaving.
    EXPECT_EQ(Notes(), "in:1:0 card:4:5 out:0:2");
}

/// A vertical list of cards that may only be pulled sideways.
class HandTest : public CardsTest {
protected:
    HandTest() {
        std::string cards;
        for (const char* name : {"Card", "Other", "Third", "Last"}) {
            // With isDragY off, only a sideways pull lifts the card; hasScroll lets a pull along
            // the list go to the list.
            cards += R"({"name": ")" + std::string(name) + R"(", "RectTransform": {"size": [200, 150]}, "Image": {},
                "DragHandCard": {"hasScroll": true, "isDragY": false, "isSelf": true, "DragParam": 3,
                                 "DropParam": 9}},)";
        }
        // Drops the comma after the last card, which JSON does not allow.
        cards.pop_back();
        // Four cards of 150 and three gaps of 10 make 630 in a viewport of 400. The list can
        // therefore scroll 230, and the 70 expected below is not cut off by its end. Without
        // inertia it stops where the finger leaves it.
        Show(R"({"RectTransform": {"size": [300, 400]}, "Image": {}, "ScrollRect": {"content": "./Viewport/Content",
                "viewport": "./Viewport", "horizontal": false, "inertia": false},
            "children": [{"name": "Viewport", "RectTransform": {"dock": "Fill"}, "RectMask": {}, "children": [
                {"name": "Content", "RectTransform": {"dock": "FillTop"}, "VerticalLayoutGroup": {"spacing": 10},
                 "ContentSizeFitter": {"verticalFit": "PreferredSize"}, "children": [)" +
                 cards + "]}]}]}",
             "OrvoEngine.UI.ScrollRect");
        // Lays the list out, so that the tests read settled positions.
        Step();
        RunLua(R"(
            card = at("Viewport/Content/Card"):GetComponent(typeof(DragHandCard))
            card.DragBeginFun = function(drag, drop, dragged) note("lifted", drag, drop, dragged == card.gameObject) end
            card.DragEndFun = function(drag, drop) note("dropped", drag, drop) end)");
    }

    DragHandCard& Card() { return *At("Viewport/Content/Card").GetComponent<DragHandCard>(); }
    float Scrolled() { return At("Viewport/Content").GetAnchoredPosition().y; }
};

TEST_F(HandTest, ADragAcrossTheCardsAxisScrollsTheListAndNothingElse) {
    const Vector2 start = CenterOf(Card().gameObject());
    Press(start);
    MoveTo(start + Vector2(0, 60), 6);
    // Bends sideways after the list has taken the drag. A card that decided afresh at each move
    // could be lifted here.
    MoveTo(start + Vector2(20, 80), 2);
    Release();
    // The finger climbs 80 in all and the list 70: it lags by one step of the first move, which is
    // 60 / 6 = 10.
    EXPECT_NEAR(Scrolled(), 70, 0.5) << "the list keeps the drag once it has it";
    EXPECT_EQ(Notes(), "");
    EXPECT_TRUE(Card().hasScroll);
}

TEST_F(HandTest, TheCardItselfIsLiftedOutOfItsRowFollowsTheFingerAndGoes) {
    const Vector2 start = CenterOf(Card().gameObject());
    Press(start);
    MoveTo(start + Vector2(60, 0), 6);
    // Downwards is barred for starting a drag, but a card once lifted follows the finger on both
    // axes.
    MoveTo(start + Vector2(60, -120), 6);
    EXPECT_EQ(Notes(), "lifted:3:9:true");
    EXPECT_EQ(Scrolled(), 0) << "a lifted card keeps the drag from the list";
    EXPECT_THAT(CenterOf(Card().gameObject()), IsWithin(start + Vector2(60, -120), 0.5F));
    EXPECT_THAT(CenterOf(At("Viewport/Content/Other").gameObject()), IsWithin(start, 0.5F)) << "the others close up";
    // New sizes make the row lay itself out again while the card is held, which would pull the
    // card back if the row still placed it.
    At("Viewport/Content/Other").SetSizeDelta({200, 200});
    At("Viewport/Content/Last").SetSizeDelta({200, 100});
    MoveTo(start + Vector2(60, -110));
    EXPECT_THAT(CenterOf(Card().gameObject()), IsWithin(start + Vector2(60, -110), 0.5F))
        << "the row's layout leaves a lifted card alone";
    // Taken while the card still exists; the reference turns false once the object is destroyed.
    const Ref<GameObject> card = &Card().gameObject();
    Release();
    Step();
    // Only the drop is left, because the earlier call to Notes() took the lifting with it.
    EXPECT_EQ(Notes(), "dropped:3:9");
    EXPECT_FALSE(card);
}

TEST_F(HandTest, ACardFreeOnBothAxesIsLiftedByAnyDrag) {
    Card().isDragY = true;
    const Vector2 start = CenterOf(Card().gameObject());
    Press(start);
    // The same upward pull goes to the list when isDragY is off.
    MoveTo(start + Vector2(0, 30), 2);
    EXPECT_EQ(Notes(), "lifted:3:9:true");
    EXPECT_EQ(Scrolled(), 0);
    Release();
}

TEST_F(HandTest, ACardThatMayNotScrollItsListStillMayNotAfterADrag) {
    Card().hasScroll = false;
    const Vector2 start = CenterOf(Card().gameObject());
    Drag(start, start + Vector2(0, 60), 6);
    // The second drag shows that the first did not leave scrolling switched on.
    Drag(start, start + Vector2(0, 60), 6);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(Card().hasScroll);
}

TEST_F(CardsTest, ARowClosesUpOverItsActiveCardsWithAShortSlide) {
    // B is inactive and Plain has no RectTransform, so A, C and D share the row. D already stands
    // in the third place.
    Show(R"({"RectTransform": {"size": [1200, 200]}, "SmoothTranslateSortObj": {}, "children": [
        {"name": "A", "RectTransform": {"at": [0, 0]}}, {"name": "B", "active": false, "RectTransform": {}},
        {"name": "C", "RectTransform": {"at": [100, 0]}}, {"name": "D", "RectTransform": {"at": [-344, 0]}},
        {"name": "Plain"}]})",
         "SmoothTranslateSortObj");
    RunLua("widget:SmoothTranslateSort(false)");
    RunFor(0.05);
    // Part of the way through the slide, A is between its start at 0 and its place at -640.
    EXPECT_GT(At("A").GetLocalPosition().x, -640);
    EXPECT_LT(At("A").GetLocalPosition().x, 0);
    RunFor(0.1);
    EXPECT_EQ(At("A").GetLocalPosition(), Vector3(-640, 0, 0));
    // Places lie 148 apart from -640 on, counted over active cards only: C is second, at -640 +
    // 148 = -492.
    EXPECT_EQ(At("C").GetLocalPosition(), Vector3(-492, 0, 0));
    EXPECT_EQ(At("D").GetLocalPosition(), Vector3(-344, 0, 0));

    At("B").gameObject().SetActive(true);
    // With true the cards jump to their places at once, so no frame runs before the checks. B now
    // takes the second place and D moves to the fourth, -640 + 3 × 148 = -196.
    RunLua("widget:SmoothTranslateSort(true)");
    EXPECT_EQ(At("B").GetLocalPosition(), Vector3(-492, 0, 0));
    EXPECT_EQ(At("D").GetLocalPosition(), Vector3(-196, 0, 0));
}

}  // namespace
