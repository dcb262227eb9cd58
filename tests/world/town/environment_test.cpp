/*
 * Checks what the town's areas do to the camera and to an animated effect, and how materials and
 * ambient light change the look of a statue. One fixture moves the own player, on foot or at a
 * stroke, and reads the camera's field of view and the animator's state. The other compares the
 * colour of a single pixel before and after a change. Both make their player arrive in the
 * constructor, so each test starts with the town peopled.
 */
#include "world/town/town_test.h"

using namespace engine;
using testing::SizeIs;

namespace {

constexpr Vector3 kOutside = {7, 0, -1.5F};
constexpr Vector3 kInMarket = {7, 0, 4};
// This point lies in both areas and so shows which of them wins.
constexpr Vector3 kInMarketAndByFountain = {3.9F, 0, 4};

// The areas' configurations differ in their fields of view.
constexpr float kPlayerView = 45;
// The three views lie at least 4 degrees apart, so a tolerance of 0.5 can't confuse them.
constexpr float kMarketView = 36;
constexpr float kFountainView = 40;

class TownAreas : public TownTest {
protected:
    TownAreas() { Arrive(kOutside); }

    // The wait lets the camera finish its change of configuration before the view is read.
    float SettledView() {
        RunFor(2.5);
        return GameObject::FindObjectOfType<HeadLookCamera>()->NowConfig()->m_CameraFOV;
    }

    static bool AreJetsHigh() {
        return GameObject::Find("Jets")->GetComponent<Animator>()->GetCurrentStateInfo().IsName("High");
    }

    // Puts the player there without a walk, so that secondsThere is the exact time spent in the
    // area.
    void JumpTo(Vector3 position, double secondsThere) {
        Town().OwnPlayerDC()->SetBornPos(position, 0);
        RunFor(secondsThere);
    }
};

TEST_F(TownAreas, TheCameraTakesTheHighestAreaAndGoesBack) {
    const std::pair<Vector3, float> walk[] = {
        {kInMarket, kMarketView},
        {kInMarketAndByFountain, kFountainView},
        {kInMarket, kMarketView},
        {kOutside, kPlayerView},
    };
    for (const auto& [position, view] : walk) {
        WalkTo(position);
        EXPECT_NEAR(SettledView(), view, 0.5);
    }
    // The last area entered is the fountain, since the player never left the market while inside
    // it; the last one left is the market.
    RunLua("check(entered, 'AF_Fountain') check(left, 'AF_Market')");
}

// It starts after 0.5 s and stops after 0.25 s, and fades for 0.4 s each way.
TEST_F(TownAreas, AnEffectFollowsItsDelaysAndSkipsAShortVisit) {
    JumpTo(kInMarketAndByFountain, 0.1);
    JumpTo(kOutside, 1.5);
    EXPECT_FALSE(AreJetsHigh());

    // The delay of 0.5 s and the fade of 0.4 s make 0.9 s, so the jets aren't high after 0.8 s but
    // are after 1.1 s.
    JumpTo(kInMarketAndByFountain, 0.8);
    EXPECT_FALSE(AreJetsHigh());
    RunFor(0.3);
    EXPECT_TRUE(AreJetsHigh());

    // An absence of 0.1 s is shorter than the stop delay of 0.25 s, so the jets must stay high
    // throughout the next second.
    JumpTo(kOutside, 0.1);
    JumpTo(kInMarketAndByFountain, 0.1);
    EXPECT_FALSE(RunUntil([] { return !AreJetsHigh(); }, 1));

    // Stopping takes 0.25 s and 0.4 s, 0.65 s together: still high after 0.55 s, no longer after
    // 0.85 s.
    JumpTo(kOutside, 0.55);
    EXPECT_TRUE(AreJetsHigh());
    RunFor(0.3);
    EXPECT_FALSE(AreJetsHigh());
}

TEST_F(TownAreas, ReleaseLeavesNoAreaInForce) {
    JumpTo(kInMarketAndByFountain, 1.5);
    Town().Release();
    // This is less than the 0.65 s that the effect needs when the player just walks out.
    RunFor(0.5);
    EXPECT_FALSE(AreJetsHigh());
    Arrive(kOutside);
    EXPECT_NEAR(SettledView(), kPlayerView, 0.5);
}

class TownLook : public TownTest {
protected:
    TownLook() { Arrive({-10, 0, -2}); }

    // Steps a frame first so that the latest change is drawn, then reads the pixel where a point
    // 2.1 above the statue's origin falls on the screen.
    Color32 StatuePixel() {
        Step();
        const Vector3 chest = GameObject::Find("TownStatue")->transform().GetPosition() + Vector3(0, 2.1F, 0);
        const Vector3 point = Town().WorldToScreenPoint(chest);
        return Capture().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

TEST_F(TownLook, HologramsGoOverAStatuesBodyAndComeOffOneByOne) {
    const Color32 plain = StatuePixel();
    // Two holograms go on by two routes and one comes off, so one must still tint the statue. The
    // call with nil must change nothing.
    RunLua(R"(
        statue, shaders = GameObject.Find("TownStatue"), LuaHelper.GetGameTownShaderControl()
        town:AddHologramMaterial(statue)
        shaders:AddHologramMaterial(statue)
        shaders:AddHologramMaterial(nil)
        town:RemoveHologramMaterial(statue))");
    EXPECT_GT(StatuePixel().b, plain.b + 100);
    EXPECT_THAT(GameObject::Find("TownStatue")->GetComponent<Renderer>()->GetSharedMaterials(), SizeIs(1));

    // One removal more than there are holograms left: the extra one must do no harm to the
    // statue's own look.
    RunLua("shaders:RemoveHologramMaterial(statue) shaders:RemoveHologramMaterial(statue)");
    EXPECT_NEAR(StatuePixel().b, plain.b, 3);
}

TEST_F(TownLook, TheAmbientColourIsHeldAndPutBack) {
    const Color32 plain = StatuePixel();
    // The ambient colour has no red in it, so the red of the pixel shows whether it is in force.
    const Ref<GameObject> dusk = Make(R"({
        "EnvLightingUpdater": {"AmbientColor": "#000040", "ResetWhenDisable": true},
        "SerializedLightmapSetting": {"lightmapFar": [], "lightmapNear": [], "mode": 1}})");
    EXPECT_LT(StatuePixel().r, plain.r - 60);
    dusk->SetActive(false);
    EXPECT_NEAR(StatuePixel().r, plain.r, 3);
}

}  // namespace
