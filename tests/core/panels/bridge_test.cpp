/*
 * Checks the bridge that ties UI events to Lua functions, by tapping, holding and dragging on a
 * test panel. Scripts bind functions made by note'...', the input helpers then produce real
 * presses, and TakeNotes() returns what was called with which arguments and empties the list for
 * the next step. Most tests rebind the same button, which relies on a new binding replacing the
 * one before it. The last test sends input through an EventForward proxy to targets that are bound
 * in the same way.
 */
#include "core/panels/panel_checks.h"
#include "core/ui/bridge/event_forward.h"
#include "core/ui/ui_hooks.h"
#include "launch/client.h"
#include "platform/ui/controls/scroll_rect.h"

using namespace engine;
using OrvoFramework::PanelManager;

using Bridge = ClientPanelTest;

TEST_F(Bridge, CallsThePanelsTableAlsoUnderItsReviewName) {
    // The suffix is dropped from the table name only when the flag is set and ReviewUI equals that
    // suffix; an empty ReviewUI changes nothing.
    const struct {
        bool isInReview;
        const char* variant;
        const char* table;
    } cases[] = {{false, "shop", "UI_Bag_shop"}, {true, "shop", "UI_Bag"}, {true, "", "UI_Bag_shop"}};

    for (const auto& [isInReview, variant, table] : cases) {
        UIHooks::Get().IsInReview = [flag = isInReview] { return flag; };
        Client::ResourceClientInfo().ReviewUI = variant;
        // Both names are cleared first, so a lookup under the wrong name finds no table left over
        // from the previous case.
        RunLua(Format("UI_Bag, UI_Bag_shop = nil  {0} = {1}", table,
                      "{Awake = note'Awake', Start = note'Start', OnDestroy = note'OnDestroy'}"));
        OpenPanel("UIPrefab/UI_Bag_shop", "{}");
        PanelManager::ClosePanelUI(At("UI_Bag_shop"), true);
        Step();
        EXPECT_EQ(TakeNotes(), "Awake(UI_Bag_shop) Start() OnDestroy()") << table;
    }
}

TEST_F(Bridge, EachClickFormPassesItsArguments) {
    // A trailing boolean is an option and is not passed on, unless another boolean follows it: in
    // the last row false is the argument and true the option. An explicit nil still counts as a
    // given self, unlike leaving it out.
    const std::pair<const char*, const char*> cases[] = {{"", "A"},
                                                         {", false", "A"},
                                                         {", 'me'", "me,A"},
                                                         {", nil", "nil,A"},
                                                         {", 'me', true", "me,A"},
                                                         {", 'me', 7", "me,A,7"},
                                                         {", 'me', false, true", "me,A,false"}};
    for (const auto& [rest, arguments] : cases) {
        RunLua(Format("bridge:AddClick(A, note'click'{0})", rest));
        Tap(kA);
        EXPECT_EQ(TakeNotes(), Format("click({0})", arguments)) << rest;
    }

    RunLua("bridge:AddClick(toggle, note'toggle', 'me', 7)");
    // The slider is bound twice and yet notes one call, so value bindings replace each other too.
    RunLua("for i = 1, 2 do bridge:AddValueChange(slider, note'slider') end");
    Tap("Test_Panel/Toggle");
    Tap("Test_Panel/Slider");
    EXPECT_EQ(TakeNotes(), "toggle(me,Toggle,7,true) slider(Slider,5)");
}

TEST_F(Bridge, EachLongClickFormHearsAShortAndALongPress) {
    // The limit is 0.5 seconds and the hold lasts 0.8. With a repeat interval of 0.2 the long call
    // comes at 0.5 and 0.7, hence twice. In that form a tap brings no short call. Of the callbacks
    // without an interval, a third one is the up call when one value follows it, but the down call
    // when a fourth callback slot is there.
    const struct {
        const char* rest;
        const char* onTap;
        const char* onHold;
    } cases[] = {
        {"note'long'", "", "long(A)"},
        {"note'long', note'short', note'up', 7", "short(A,7) up(A,7)", "long(A,7) up(A,7)"},
        {"nil, note'short', note'down', nil, 7", "down(A,7) short(A,7)", "down(A,7)"},
        {"note'long', note'short', nil, note'up', false", "short(A) up(A)", "long(A) up(A)"},
        {"0.2, note'long'", "", "long(A) long(A)"},
        {"0.2, note'long', note'short', note'up', true", "up(A,true)", "long(A,true) long(A,true) up(A,true)"},
    };
    // This click never shows up in the notes below, because a long click binding takes the place
    // of a plain one.
    RunLua("bridge:AddClick(A, note'replaced')");
    for (const auto& [rest, onTap, onHold] : cases) {
        RunLua(Format("bridge:AddLongClick(A, 0.5, {0})", rest));
        Tap(kA);
        EXPECT_EQ(TakeNotes(), onTap) << rest;
        Hold(kA, 0.8);
        EXPECT_EQ(TakeNotes(), onHold) << rest;
    }
    EXPECT_NE(ErrorOf("bridge:AddLongClick(A, 0.5)"), "");
    EXPECT_NE(ErrorOf("bridge:AddLongClick(A, 0.5, 'text')"), "");

    RunLua("bridge:AddLongClick(A, 0.5, note'long')");
    // A listener added directly to the trigger works beside the bridge's binding. The tap is too
    // short for the long call, so only the listener is heard.
    RunLua("A:GetComponent(typeof(LongPressEventTrigger)).OnDown:AddListener(note'listener')");
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "listener()");
}

TEST_F(Bridge, ButtonsShareOneDebounceAndEachToggleHasItsOwn) {
    const auto tapBoth = [&](double secondsApart) {
        Click(*At(kA));
        // Two frames are taken off for those that the following Tap needs, so that the clicks lie
        // secondsApart from each other.
        RunFor(secondsApart - 2.0 / 60);
        Tap(kB);
        return TakeNotes();
    };
    // The false exempts A from the debounce, but A's click still starts the wait for B. B is
    // swallowed after 0.1 seconds and heard after 0.25.
    RunLua("bridge:AddClick(A, note'a', false)  bridge:AddClick(B, note'b')  bridge:AddClick(toggle, note't')");
    EXPECT_EQ(tapBoth(0.1), "a(A)");
    EXPECT_EQ(tapBoth(0.25), "a(A) b(B)");
    RunLua("bridge:AddClick(B, note'b', false)");
    EXPECT_EQ(tapBoth(0.1), "a(A) b(B)");

    Click(*At(kA));
    // The toggle reacts right after A's click, so it does not share the buttons' wait. Its second
    // click is kept from the callback, yet the control itself still flips back to off.
    for (int i = 0; i < 2; ++i) Click(*At("Test_Panel/Toggle"));
    EXPECT_EQ(TakeNotes(), "a(A) t(Toggle,true)");
    RunLua("check(toggle:GetComponent(typeof(UI.Toggle)).isOn, false)");
}

TEST_F(Bridge, AClickSoundsThenRunsThenTellsAfterTrigger) {
    std::vector<int> played;
    UIHooks::Get().PlaySoundEffect = [&](int id) { played.push_back(id); };
    RunLua(R"(Audio = {PressButtonSound = note'sound'}
        bridge.AfterTrigger = note'after'
        bridge:AddClick(A, note'a')
        bridge:AddClick(B, function() error("broken") end))");
    // B goes first to show that an error in one handler does not stop later clicks. AfterTrigger
    // is not told of the failed one.
    Tap(kB);
    Tap(kA);
    EXPECT_EQ(TakeNotes(), "sound() a(A) after(A)");
    EXPECT_EQ(played, std::vector{7});
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(Bridge, ClearedBindingsAreDetachedEvenFromInsideTheirOwnCall) {
    // The running closure removes its own binding and then forces a collection, so the bridge must
    // keep the function alive until it returns. The note comes last to prove that it did.
    RunLua(R"(bridge:AddClick(A, function()
        bridge:ClearClick()
        collectgarbage()
        bridge:AddClick(B, note'b')
        note'a'()
    end))");
    for (const char* button : {kA, kA, kB}) Tap(button);
    EXPECT_EQ(TakeNotes(), "a() b(B)");
}

TEST_F(Bridge, EventForwardPassesOnClicksPressesAndDrags) {
    OpenPanel("Guide_Panel", R"({"RectTransform": {"dock": "Fill"}, "children": [
        {"name": "List", "RectTransform": {"at": [300, 0]}, "ScrollRect": {"content": "./Rows"},
         "children": [{"name": "Rows", "RectTransform": {"size": [100, 900]}}]},
        {"name": "Proxy", "Image": {}, "EventForward": {}}]})");
    const char* proxy = "Guide_Panel/Proxy";
    EventForward& forward = *At(proxy)->GetComponent<EventForward>();
    forward.SuccessAction = [&] { RunLua("note'success'()"); };
    // With a limit of 9 seconds a press on B in this test always counts as short, whatever way it
    // is forwarded.
    RunLua("bridge:AddClick(A, note'a')  bridge:AddLongClick(B, 9, nil, note'short', note'up', 1)");

    forward.Target = At(kA);
    Tap(proxy);
    EXPECT_EQ(TakeNotes(), "a(A) success()");

    forward.Target = At(kB);
    forward.EventType = EventForward::ForwardType::LongClick;
    Tap(proxy);
    EXPECT_EQ(TakeNotes(), "short(B,1) success()");

    forward.EventType = EventForward::ForwardType::LongPress;
    // The proxy forwards a long press only after about 0.3 seconds; the two holds lie on either
    // side of that limit, each shortened by a frame.
    Hold(proxy, 0.3 - 1.0 / 60);
    EXPECT_EQ(TakeNotes(), "");
    Hold(proxy, 0.35 - 1.0 / 60);
    EXPECT_EQ(TakeNotes(), "short(B,1) up(B,1) success()");

    forward.Target = At("Guide_Panel/List");
    forward.EventType = EventForward::ForwardType::Drag;
    // The drag runs over the proxy, away from the list at x = 300, so the rows can move only if
    // the drag is forwarded.
    Drag(CenterOf(*At(proxy)), CenterOf(*At(proxy)) + Vector2(0, 100));
    EXPECT_EQ(TakeNotes(), "success()");
    EXPECT_GT(forward.Target->GetComponent<ScrollRect>()->content->GetAnchoredPosition().y, 50);
}
