/*
 * Checks which object receives pointer input and in which order its events arrive. Simulated
 * clicks and drags go through the event system, and the tests watch either a button's signal or a
 * component that writes each event into the fixture's list. Table-driven tests put one button
 * under different covers or into different parents, and remove each arrangement before the next.
 * Other tests cover drags, colliders, listeners that change things while being called, and the
 * button's tint.
 */
#include "platform/input/input_feed.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "support/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes the events of its object.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
public:
    // Not owned. It must be set before the first event arrives, because each handler writes
    // through it.
    std::vector<std::string>* notes = nullptr;

private:
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    // The event still carries the dragged object at this point, so the note names both the
    // receiver and what was dropped.
    void OnDrop(PointerEventData& event) override { Note("takes " + event.pointerDrag->GetName()); }

    void Note(const std::string& what) { notes->push_back(GetName() + " " + what); }
};

class UiEvents : public UiTest {
protected:
    /// Whether a click in the middle of the screen reaches the button "Panel/Button".
    bool IsButtonReached() {
        bool isClicked = false;
        // The listener refers to a local variable, so the connection has to end with this call. It
        // also keeps repeated calls from piling up listeners on the button.
        const ScopedConnection listener = At<Button>("Panel/Button").Clicked.Connect([&] { isClicked = true; });
        Click({667, 375});
        return isClicked;
    }

    void MakeCards() {
        // A has no graphic of its own. Its child is what the pointer hits, so A gets notes only if
        // events travel up to the parent.
        MakePanel(R"({"name": "A", "RectTransform": {}, "children": [{"Image": {}}]})");
        MakePanel(R"({"name": "B", "RectTransform": {"at": [200, 0]}, "Image": {}})");
        for (const char* name : {"A", "B"}) Find(name).AddComponent<Recorder>()->notes = &notes;
    }

    std::vector<std::string> notes;
};

TEST_F(UiEvents, WhatLiesInFrontOfAButtonDecidesWhetherItIsClicked) {
    MakePanel(R"({"name": "Panel", "children": [{"name": "Button", "Image": {}, "Button": {}}]})");
    // Each cover is made after the panel and so lies in front of it. A fully transparent image
    // still blocks. A scale of 0 in z alone keeps the area and blocks, while 0 on all axes leaves
    // nothing to hit. A nested canvas blocks only with a raycaster of its own, and not when it is
    // disabled or sorted behind.
    const std::pair<const char*, bool> covers[] = {
        {R"({"Image": {"color": "#00000000"}})", false},
        {R"({"Image": {"raycastTarget": false}})", true},
        {R"({"Image": {}, "scale": [1, 1, 0]})", false},
        {R"({"Image": {}, "scale": [0, 0, 0]})", true},
        {R"({"CanvasGroup": {"blocksRaycasts": false}, "children": [{"Image": {}}]})", true},
        {R"({"Image": {}, "Canvas": {}})", true},
        {R"({"Image": {}, "Canvas": {}, "GraphicRaycaster": {}})", false},
        {R"({"Image": {}, "Canvas": {"enabled": false}, "GraphicRaycaster": {}})", true},
        {R"({"Image": {}, "Canvas": {"overrideSorting": true}, "GraphicRaycaster": {}})", false},
        {R"({"Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1}, "GraphicRaycaster": {}})", true},
    };
    for (const auto& [json, isReached] : covers) {
        const Ref<GameObject> cover = MakePanel(json);
        EXPECT_EQ(IsButtonReached(), isReached) << json;
        DestroyImmediate(cover);
    }
}

TEST_F(UiEvents, WhatAButtonLiesInDecidesWhetherItIsClicked) {
    // At -80 the panel spans -130 to -30 and misses the middle, while its 400 wide button still
    // covers it, so a mask there cuts the click off. At -40 the panel reaches 10, and the same
    // mask lets the click through.
    const std::pair<const char*, bool> panels[] = {
        {R"("RectTransform": {"at": [-80, 0]})", true},
        {R"("RectTransform": {"at": [-80, 0]}, "RectMask": {})", false},
        {R"("RectTransform": {"at": [-80, 0]}, "Image": {}, "Mask": {})", false},
        {R"("RectTransform": {"at": [-40, 0]}, "RectMask": {})", true},
        {R"("CanvasGroup": {"interactable": false})", false},
    };
    for (const auto& [components, isReached] : panels) {
        const Ref<GameObject> panel = MakePanel(R"({"name": "Panel", )" + std::string(components) + R"(, "children": [
            {"name": "Button", "RectTransform": {"size": [400, 400]}, "Image": {}, "Button": {}}]})");
        EXPECT_EQ(IsButtonReached(), isReached) << components;
        DestroyImmediate(panel);
    }
}

TEST_F(UiEvents, ClicksBubbleAndDragsEndWithReleaseDropAndEnd) {
    MakeCards();
    // A move of 5 pixels is below the drag threshold, so the press still counts as a click.
    Drag(CenterOf("A"), CenterOf("A") + Vector2(5, 0));
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("A down", "A up", "A click"));
    Drag(CenterOf("A"), CenterOf("B"), 2);
    // The first of the two moves yields both begin and drag. The release comes before the drop and
    // the end after it, and no click follows a drag.
    EXPECT_THAT(notes, ElementsAre("A down", "A begin", "A drag", "A drag", "A up", "B takes A", "A end"));
}

TEST_F(UiEvents, SwitchingTheSystemOffEndsADragWithoutADrop) {
    MakeCards();
    Press(CenterOf("A"));
    MoveTo(CenterOf("B"));
    // Drops the notes of the press and the drag, so that the list shows what switching off causes.
    notes.clear();
    events->SetEnabled(false);
    events->SetEnabled(true);
    // The drag is already over, so this release must add neither a second "up" nor a drop on B,
    // although the pointer is above it.
    Release();
    EXPECT_THAT(notes, ElementsAre("A up", "A end"));
}

TEST_F(UiEvents, CollidersAreHitBehindTheGraphicsNearestFirst) {
    MakePanel(R"({"name": "Panel", "Image": {}})");
    // Far is declared first, so finding Near ahead of it shows that hits are sorted by distance
    // and not by creation.
    Make(R"({"Camera": {}, "PhysicsRaycaster": {}, "children": [
        {"name": "Far", "position": [0, 0, 9], "BoxCollider": {}},
        {"name": "Near", "position": [0, 0, 3], "BoxCollider": {}}]})");
    for (const RaycastResult& hit : events->RaycastAll(CenterOf("Panel"))) notes.push_back(hit.gameObject->GetName());
    EXPECT_THAT(notes, ElementsAre("Panel", "Near", "Far"));
}

TEST_F(UiEvents, AListenerMayRemoveOthersAndDestroyEverything) {
    MakePanel(R"({"name": "Button", "Image": {}, "Button": {}})");
    Button& button = At<Button>("Button");
    button.Clicked.Connect([&] {
        button.Clicked.Disconnect(this);
        // This destroys the button whose signal is still being sent, so nothing may touch it after
        // this line. The signal has to cope with losing both its owner and a listener that was due
        // next.
        DestroyImmediate(canvas->gameObject());
    });
    // Connected with the fixture as owner, which is the key that the first listener disconnects
    // by.
    button.Clicked.Connect([&] { notes.push_back("removed"); }, this);
    Click("Button");
    Step();
    EXPECT_FALSE(canvas);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(UiEvents, TheMouseHighlightsPressesAndSelectsAndReturnSubmits) {
    MakePanel(R"({"name": "Button", "Image": {}, "Button": {"colors": {"pressed": "red", "highlighted": "blue"}}})");
    int clicks = 0;
    At<Button>("Button").Clicked.Connect([&] { ++clicks; });
    const auto settledTint = [&] {
        // The tint fades between states, so it is read once the fade has had time to finish.
        RunFor(0.2);
        return At<Image>("Button").GetTint();
    };

    InputFeed::MouseMove(CenterOf("Button"));
    EXPECT_EQ(settledTint(), Color::Blue());
    EXPECT_TRUE(events->IsPointerOverGameObject());
    InputFeed::MouseButton(0, true);
    EXPECT_EQ(settledTint(), Color::Red());
    InputFeed::MouseButton(0, false);
    Step();
    InputFeed::PressAndRelease(KeyCode::Return);
    Step(2);
    // One click comes from the mouse. The press also selected the button, so Return submits it and
    // adds the second.
    EXPECT_EQ(clicks, 2);

    InputFeed::MouseLeave();
    // A click on empty space takes the selection away, and with the mouse gone the tint returns to
    // normal.
    Click({5, 5});
    EXPECT_FALSE(events->GetSelectedGameObject());
    EXPECT_EQ(settledTint(), Color::White());
}

}  // namespace
}  // namespace engine
