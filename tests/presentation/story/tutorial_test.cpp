/*
 * Checks the tutorial overlays by what a player would see and touch: captured pixels tell the lit
 * hole from the dimmed rest, and click counters tell which button a tap reached. The fixture
 * builds a page and a button, and Open puts an overlay on top and leaves its helper in Lua
 * globals. Tests then call the helper to find a target, frame it or wait, and read the results
 * from `finds` and the counters.
 */
#include "core/ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/button.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "support/ui/with_finger.h"
#include "world/scenes/scene_scheduler_native.h"

using namespace engine;

namespace {

// Lies on the page but outside the small button, so a tap let through here would raise pageClicks.
constexpr Vector2 kFarAway{900, 200};

class Tutorial : public WithFinger<ClientTest> {
protected:
    /// A white page that is one big button, with a smaller one that is hidden at first.
    Tutorial() {
        page = Make(R"({"name": "Page", "layer": "UI", "RectTransform": {"dock": "Fill"}, "Image": {}, "Button": {},
            "children": [{"name": "Go", "active": false, "RectTransform": {"at": [-200, 100], "size": [100, 40]},
                          "Image": {}, "Button": {"transition": "None"}}]})",
                    &UIManager::UICanvasObj()->transform());
        button = page->transform().Find("Go")->gameObject();
        page->GetComponent<Button>()->Clicked.Connect([this] { ++pageClicks; });
        button->GetComponent<Button>()->Clicked.Connect([this] { ++buttonClicks; });
    }

    // The panel's name reaches the script as a global, and the routine waits until the panel is
    // open before it takes the helper. A search that runs out reports nil; it is stored as
    // "timeout" because inserting nil would leave the list no longer and # could not count it.
    void Open(std::string_view overlay) {
        SetGlobal("name", std::string(overlay));
        RunLuaRoutine(R"(_G.overlay = Panel.Define(name):Open():Wait()
            _G.helper = overlay.gameObject:GetComponent(typeof(TutorialHelper))
            _G.finds = {}
            helper.FindAction = function(found) table.insert(finds, found or "timeout") end)");
    }

    // Red alone is enough, as the page is white: about 255 where it shows through, and below 110
    // where the overlay dims it.
    int BrightnessAt(Vector2 point) { return Graphics::Capture().At(point.x, point.y).r; }

    Ref<GameObject> page;
    Ref<GameObject> button;
    int pageClicks = 0;
    int buttonClicks = 0;
};

TEST_F(Tutorial, FramesAButtonThatAppearsLaterAndLetsOnlyItBeTapped) {
    Open("UI_TutorialFrame_Panel");
    RunLua("helper:FindGameObject('Page/Go', 0, 0)");
    // The last argument of the search is its time limit and 0 means none, so a second without a
    // match reports nothing.
    RunFor(1);
    RunLua("check(#finds, 0)");
    button->SetActive(true);
    RunFor(0.1);
    // Go is 100 by 40 at (-200, 100), so its right bottom corner is 50 to the right and 20 down
    // from its centre. The arrow must stand beyond that corner, 85 to the right and 45 down, at
    // (-115, 55).
    RunLua(R"(_G.events = 0
        helper.EventAction = function() _G.events = events + 1 end
        helper:SetTarget(finds[1].transform, false)
        helper:ForwardEvent(finds[1], 0)
        helper:ArrowFollow(ElementSide.RightBottom)
        check(overlay:Find("Arrow").transform.localPosition.x, -200 + 85)
        check(overlay:Find("Arrow").transform.localPosition.y, 100 - 45))");

    // The button moves after SetTarget, so the hole has to follow it. A point 60 to the right of
    // the centre is past the half width of 50 and must be dark.
    RectTransform::Of(*button).SetAnchoredPosition({-300, 200});
    Step(3);
    EXPECT_GT(BrightnessAt(CenterOf(*button)), 250);
    EXPECT_LT(BrightnessAt(CenterOf(*button) + Vector2(60, 0)), 110);
    Click(kFarAway);
    Click(*button);
    EXPECT_EQ(pageClicks, 0);
    EXPECT_EQ(buttonClicks, 1);
    RunLua("check(events, 1)");
}

TEST_F(Tutorial, TheSpotlightClosesInAndPassesTouchesOnlyWhenHollow) {
    button->SetActive(true);
    Open("UI_TutorialSpot_Panel");
    RunLua(R"(_G.taps = 0
        helper.AnyClickAction = function() _G.taps = taps + 1 end
        overlay:Get("Proxy", UI.Image).raycastTarget = false
        helper:SetTarget(GameObject.Find("Go").transform, false)
        helper.Circle:FocusTarget())");
    const Vector2 center = CenterOf(*button);
    // One frame after FocusTarget the hole still reaches the point 62 from the centre. Two seconds
    // later that point is dark and the one at 44 still lit, so the hole has closed to a size
    // between them.
    Step();
    EXPECT_GT(BrightnessAt(center + Vector2(0, 62)), 250);
    RunFor(2);
    EXPECT_GT(BrightnessAt(center + Vector2(0, 44)), 250);
    EXPECT_LT(BrightnessAt(center + Vector2(0, 62)), 110);

    // This tap comes before IsHollowEvent is set, so the button must not get it. It still counts
    // as a tap: `taps` ends at 3 for three clicks, of which one reaches the button.
    Click(center);
    EXPECT_EQ(buttonClicks, 0);
    RunLua("helper.Circle.IsHollowEvent = true");
    Click(center);
    Click(kFarAway);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(pageClicks, 0);
    RunLua("check(taps, 3)");
}

TEST_F(Tutorial, FramesATargetInTheScene) {
    // Another main camera would compete with the one made below, whose view the points are
    // projected through.
    if (const auto other = Camera::Main()) other->gameObject().SetActive(false);
    const auto camera = Make(R"({"tag": "MainCamera", "Camera": {}})")->GetComponent<Camera>();
    // Centred at (2, 1) with size 2 by 1, the sign covers x from 1 to 3 and y from 0.5 to 1.5. The
    // first two points below are just inside opposite corners, and x = 3.1 is just outside.
    Make(R"({"name": "Sign", "position": [2, 1, 10], "RectTransform": {"at": [2, 1], "size": [2, 1]}})");
    Open("UI_TutorialFrame_Panel");
    RunLua("helper:SetTarget(GameObject.Find('Sign').transform, true)");
    Step(2);
    const auto brightnessOver = [&](Vector3 point) {
        return BrightnessAt(RectUtility::WorldToScreenPoint(camera, point));
    };
    EXPECT_GT(brightnessOver({1.1F, 0.6F, 10}), 250);
    EXPECT_GT(brightnessOver({2.9F, 1.4F, 10}), 250);
    EXPECT_LT(brightnessOver({3.1F, 1.4F, 10}), 110);
}

TEST_F(Tutorial, SearchesTimeOutOrEndWithTheOverlayButWaitsOutliveIt) {
    Open("UI_TutorialFrame_Panel");
    // Go stays hidden in this test, so the first search times out at 0.5 s; the second passes true
    // as its fourth argument and finds it all the same, after its delay of 0.5 s. CoypBatch skips
    // the name it can't find and adds the copy as the last child. Closing the overlay ends the
    // last search before its timeout is reported, while the wait of 0.5 s still calls back.
    RunLuaRoutine(R"(helper:FindGameObject("Page/Go", 0, 0.5)
        WaitForSeconds(0.45) check(#finds, 0)
        WaitForSeconds(0.4) check(finds[1], "timeout")

        helper:FindGameObject("Page/Go", 0.5, 0, true)
        WaitForSeconds(0.4) check(#finds, 1)
        WaitForSeconds(0.2) check(finds[2].name, "Go")

        helper:CoypBatch({ "Nothing", "Page/Go" }, overlay.transform)
        local copy = overlay.transform:GetChild(overlay.transform.childCount - 1)
        check(copy.position.x, finds[2].transform.position.x)

        local waited = false
        helper:FindGameObject("Nothing", 0, 0.2)
        helper:Wait(0.5, function() waited = true end)
        overlay:Close()
        WaitForSeconds(1) check(#finds, 2) check(waited, true))");
}

TEST_F(Tutorial, ATargetFoundAsASceneSwitchBeginsIsReportedOnlyOnceItIsShownAfter) {
    RunLua(R"(SceneSchedulerNative.AddScene(101, "Demo_Meadow")
        SceneSchedulerNative.AddScene(102, "Demo_Courtyard")
        function _G.go(alias) SceneSchedulerNative.Goto(alias, function() end, function() end, nil, 0) end)");
    // ASSERT_TRUE returns from the lambda alone, so a switch that hangs is reported but does not
    // end the test.
    const auto visit = [&](int alias) {
        RunLua(Format("go({0})", alias));
        ASSERT_TRUE(RunUntil([] { return !SceneSchedulerNative::IsBusy(); }));
    };
    visit(101);
    visit(102);
    visit(101);
    Open("UI_TutorialFrame_Panel");

    // Both are loaded now, so the switch is a fade, during which the meadow is still shown.
    RunLua("SceneSchedulerNative.SetNeedLoading(true, true) helper:FindGameObject('Meadow', 0.2, 0)");
    // Leaves 0.1 s of the search's delay when the switch begins, while the meadow can still be
    // found.
    RunFor(0.1);
    visit(102);
    RunFor(0.5);
    RunLua("check(#finds, 0)");
    visit(101);
    RunFor(0.3);  // the wait of 0.2 s comes again
    RunLua("check(#finds, 1) check(finds[1].name, 'Meadow')");
}

}  // namespace
