/*
 * Exercises the bubbles over dolls in the rendered yard: where they are drawn, when they hide, how
 * their text and background react, and whether their objects leave the shared 3D canvas. The
 * fixture puts one control on a new object and hands it to Lua as `yard`, so script and C++ steps
 * act on the same dolls. Loading takes frames, so a test first asks for a doll, then runs frames,
 * and only then reads its bubble. Drawing is judged by sampling a pixel or by counting the pixels
 * that differ between two captures.
 */
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "world/characters/character_test.h"
#include "world/characters/movement/player_move_controller.h"
#include "world/scenes/bases/scene_char_ctrl.h"

using namespace engine;

namespace {

class YardControl : public SceneCharCtrl {
public:
    using SceneCharCtrl::RemoveModelDoll;

    // The model name is passed a second time as the doll's own name, so "Sage" is both what is
    // loaded and the key for GetBubbleInfo and RemoveModelDoll. Adding the same name again yields
    // the doll that is already there.
    Ref<DollControl> Add(const std::string& model, Vector3 position, const DollControl::LoadDone& onLoaded = {}) {
        return AddModelDollAsync(model, 100, model, transform(), position, DollTypeEnum::Npc, true, false, false,
                                 onLoaded);
    }
};

class BubbleTest : public CharacterTest {
protected:
    // Members are initialised before this body runs, so `yard` exists here although it is declared
    // further down.
    BubbleTest() { SetGlobal("yard", yard); }

    /// Steps frames until the bubble of a new doll is there.
    Ref<BubbleInfo> AddInfoBubble(Vector3 position = {}) {
        yard->Add("Sage", position);
        // The bubble component can be fetched right after Add; what takes frames is its UI object,
        // so IsLoadOk must hold before anything touches GetUIRootObj.
        const Ref<BubbleInfo> bubble = yard->GetBubbleInfo("Sage");
        EXPECT_TRUE(RunUntil([&] { return bubble->IsLoadOk(); }));
        return bubble;
    }

    static bool IsShown(const Ref<BubbleInfo>& bubble) { return bubble->GetUIRootObj()->IsActiveInHierarchy(); }
    static int BubbleCount() { return BubbleInfo::UICanvas_3D_Obj()->transform().GetChildCount(); }

    const Ref<YardControl> yard = GameObject::Create("Control")->AddComponent<YardControl>();
};

TEST_F(BubbleTest, BubblesAreDrawnOverWalkingDollsAndFaceTheCamera) {
    const auto hero = AddDoll("Hero", {-4, 0, 1});
    // In hundredths of a unit: the name is expected 1.9 units above the hero's position below.
    hero->HPOffsetY = 190;
    const auto mover = hero->gameObject().AddComponent<PlayerMoveController>();
    mover->SetPlayerName("小林 Lin", true);
    mover->SetPlayerHeadWord("你好! Which way is the guild hall?", 0, true, false);
    AddInfoBubble({0.5F, 0, 2})->SetText("Sage", "Keeper of the archive");
    yard->Add("Merchant", {3, 0, 0});
    RunLua(R"(yard:GetBubbleInfo("Merchant"):Create3DUIByCustomPrefab("Quest", "UI_BubbleQuest_Item", true,
        function(object) quest = object end))");
    bool inStopRange = false;
    ASSERT_TRUE(mover->GotoTarget({2, 0, -2}, true, inStopRange));
    // The hero walks before its name is measured, so a name that stayed where it was made would
    // fail the position check.
    RunFor(0.7);

    const Transform& name = mover->BubblePlayerName()->GetUIRootObj()->transform();
    EXPECT_THAT(name.GetPosition(), IsWithin(hero->transform().GetPosition() + Vector3(0, 1.9F, 0), 0.001F));
    // The name shares the camera's forward direction, which keeps it parallel to the picture
    // instead of aimed at the camera's position.
    EXPECT_THAT(name.GetForward(), IsWithin(camera->transform().GetForward(), 0.001F));
    const Bitmap shown = Capture("Bubbles");
    // The Merchant stands at (3, 0, 0). The sampled pixel lies 14 right of and 22 above the screen
    // point two units over its feet, and must have the badge colour, about (255, 200, 60) in
    // bytes.
    const Vector2 badge = ScreenPointOf({3, 2, 0}) + Vector2(14, 22);
    EXPECT_THAT(shown.At(static_cast<int>(badge.x), static_cast<int>(badge.y)), IsColor({1, 0.784F, 0.235F, 1}));

    mover->BubblePlayerName()->Set3DUIShowState(false);
    const Bitmap nameless = Capture();
    EXPECT_GT(CountDifferences(shown, nameless), 500);
    RunLua("BubbleInfo.SetUICanvas3DObjShow(false)");
    // Compared with the nameless picture, so these pixels come on top of those of the name hidden
    // before.
    EXPECT_GT(CountDifferences(nameless, Capture()), 15000);
}

TEST_F(BubbleTest, ABubbleShowsOnlyWithinItsViewLengthAndOnScreen) {
    const Ref<BubbleInfo> bubble = AddInfoBubble();
    // With the agent off, the test alone decides where the doll stands, even in mid-air.
    bubble->GetComponent<NavMeshAgent>()->SetEnabled(false);
    bubble->CheckCameraCanViewLength = 10;
    // The points are viewport x and y with the distance from the camera as z. Against a view
    // length of 10, 12 is too far and 8 is near enough. Just past the left edge, -0.005 still
    // counts as on screen while -0.05 does not, so the edge has a small margin. A negative z lies
    // behind the camera.
    const std::pair<Vector3, bool> kCases[] = {
        {{0.5F, 0.5F, 12}, false},  {{0.5F, 0.5F, 8}, true},   {{-0.005F, 0.5F, 8}, true},
        {{-0.05F, 0.5F, 7}, false}, {{0.5F, 0.5F, -8}, false},
    };
    for (const auto& [viewportPoint, isShown] : kCases) {
        // The offset is taken off so that the bubble, not the doll's feet, lands on the viewport
        // point.
        bubble->transform().SetPosition(camera->ViewportToWorldPoint(viewportPoint) - bubble->UIOffset);
        Step();
        EXPECT_EQ(IsShown(bubble), isShown) << viewportPoint.x << " at " << viewportPoint.z;
    }
}

TEST_F(BubbleTest, ATitleBringsBackTheBackgroundAndStaysDarkAfterGray) {
    const Ref<BubbleInfo> bubble = AddInfoBubble();
    bubble->SetText("", "Message");
    EXPECT_FALSE(bubble->ImageBG->IsActiveAndEnabled());
    bubble->SetText("Back", "");
    EXPECT_TRUE(bubble->GetTextTitle()->IsActiveAndEnabled());

    // Kept to prove by identity that leaving gray restores this very material, not a lookalike.
    const Ref<Material> plain = bubble->ImageBG->GetMaterial();
    bubble->SetTitleGray(true);
    EXPECT_EQ(bubble->ImageBG->GetMaterial()->GetName(), "GameTownTitleGray");
    bubble->SetTitleGray(false);
    EXPECT_EQ(bubble->ImageBG->GetMaterial(), plain);
    // The material comes back but the title's colour stays dark: red is 69 of 255, about 0.271.
    EXPECT_NEAR(bubble->GetTextTitle()->GetColor().r, 69.0 / 255, 0.001);
}

TEST_F(BubbleTest, NoObjectIsStrandedOrTakenFromItsSuccessor) {
    const Ref<BubbleInfo> bubble = AddInfoBubble();
    int made = 0;
    const auto makeCustom = [&] {
        bubble->Create3DUIByCustomPrefab("Quest", "UI_BubbleQuest_Item", false, [&](auto&&) { ++made; });
    };
    // Two requests in one frame overlap while loading. One object may remain on the canvas, so the
    // loser of the two has to be cleared away.
    makeCustom();
    makeCustom();
    RunFor(0.5);
    EXPECT_EQ(BubbleCount(), 1);

    // A release followed by a new request in the same frame. The longer wait gives a late clean-up
    // of the old object time to strike; if it took the new one along, the count would drop to 0.
    bubble->Release3DUI(true);
    makeCustom();
    RunFor(1.5);
    EXPECT_EQ(BubbleCount(), 1);

    made = 0;
    // Switching off and on within one frame must rebuild the custom object once, hence the counter
    // is reset first.
    bubble->SetEnabled(false);
    bubble->SetEnabled(true);
    RunFor(0.5);
    EXPECT_EQ(made, 1);

    bubble->Release3DUI(true);
    RunFor(0.5);
    EXPECT_EQ(BubbleCount(), 1);
    yard->ReleaseAll();
    // Two frames let the destroyed objects leave the canvas before they are counted.
    Step(2);
    EXPECT_EQ(BubbleCount(), 0);
    BubbleInfo::ReleaseAllSubNode();
}

TEST_F(BubbleTest, QuickChatGoesAfterTheLastWordsHideTime) {
    yard->Add("Ripple", {});
    // "Nobody" has no doll, and the call must pass without an error. "Hello" would end after 1
    // second, but "Still here" with time 0 replaces it and is there after 2. "Bye" is gone by 1.2
    // seconds. The 0.5 second callback would run at least four times in the 2.2 seconds that
    // follow, so a count of 3 shows that Clear stopped it.
    RunLuaRoutine(R"(
        local function isSpeaking() return GameObject.Find("Ripple_doll_BubbleWord") ~= nil end
        yard:ShowPlayerQuickChat("Nobody", "Hello", 1)
        yard:ShowPlayerQuickChat("Ripple", "Hello", 1)
        yard:ShowPlayerQuickChat("Ripple", "Still here", 0)
        WaitForSeconds(2)
        assert(isSpeaking())
        yard:ShowPlayerQuickChat("Ripple", "Bye", 1)
        WaitForSeconds(1.2)
        assert(not isSpeaking())

        local ticks = 0
        yard:SetCDTimeCallback(0.5, function() ticks = ticks + 1 end)
        WaitForSeconds(1.2)
        yard:Clear()
        WaitForSeconds(1)
        check(ticks, 3)
        assert(yard:GetBubbleInfo("Ripple") == nil))");
}

TEST_F(BubbleTest, ADollRemovedWhileLoadingGoesWhenItsModelComes) {
    const auto doll = yard->Add("Hero", {});
    // Asking again while the first load is under way returns the same doll and drops the second
    // callback.
    EXPECT_EQ(yard->Add("Hero", {}, [](auto&&) { ADD_FAILURE() << "a second callback"; }), doll);
    yard->RemoveModelDoll("Hero", true, false);
    // The removal waits for the load to finish. The reference turns false once the doll is
    // destroyed, and by then the template must have been given back too.
    EXPECT_TRUE(RunUntil([&] { return !doll; }));
    EXPECT_FALSE(PoolOf("Hero"));
}

}  // namespace
