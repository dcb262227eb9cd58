#include "core/ui/panel_manager.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect/rect_transform.h"
#include "platform/ui/text/text.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"

using namespace engine;

namespace {

using DemoScenes = ClientTest;

// Saves the frame under the name and returns the indices of its cyan pixels in rising order, so
// two results can be compared directly. The match is exact: a cyan blended with its background is
// not counted.
std::vector<size_t> CyanPixels(std::string_view name) {
    const Bitmap frame = Graphics::Capture();
    SaveFrame(frame, name);
    std::vector<size_t> places;
    for (size_t i = 0; i < frame.Pixels().size(); ++i) {
        if (frame.Pixels()[i] == Color32(0, 255, 255)) places.push_back(i);
    }
    return places;
}

// Looks at root objects only; a child of that name does not count.
int CountNamed(std::string_view name) {
    return static_cast<int>(
        std::ranges::count(Scenes().GetAllRoots(), name, [](const auto& root) { return root->GetName(); }));
}

TEST_F(DemoScenes, VoronoiEdgesAreDrawnAndMove) {
    Scenes().LoadScene("Demo_Voronoi");
    Step();
    EXPECT_EQ(CountNamed("Cube"), 30);

    Scenes().LoadScene("Demo_MovingVoronoi");
    // The lines must cover more than 500 pixels, and a second later the list of places must
    // differ, which shows that they move.
    Step(2);
    const std::vector<size_t> before = CyanPixels("DemoVoronoi");
    EXPECT_GT(before.size(), 500U);
    RunFor(1);
    EXPECT_NE(CyanPixels("DemoVoronoiLater"), before);
}

TEST_F(DemoScenes, AnObjectAppearsLateAndAnotherIsHidden) {
    Scenes().LoadScene("Demo_Spline");
    // "Late" is missing at 0.9 s and there at 1.5 s, so it appears between the two checks.
    RunFor(0.9);
    EXPECT_FALSE(GameObject::Find("Late"));
    EXPECT_FALSE(GameObject::Find("Marker"));
    RunFor(0.6);
    EXPECT_NEAR(GameObject::Find("Late")->transform().GetEulerAngles().y, 50, 4);
    EXPECT_TRUE(log.Has("speed is  1"));
}

TEST_F(DemoScenes, BodiesAreThrownAndAttractEachOther) {
    Scenes().LoadScene("Demo_Physics");
    RunFor(0.9);
    EXPECT_EQ(CountNamed("Demo_Planet(Clone)"), 4);

    // Neither a body that is gone nor two at one point may spoil the forces.
    DestroyImmediate(GameObject::Find("Demo_Planet(Clone)"));
    // The body found before is already destroyed, so the same name now gives another one. Put on
    // the star, it is at distance zero from it, where a direction can't be computed by dividing by
    // the distance.
    GameObject::Find("Demo_Planet(Clone)")
        ->transform()
        .SetPosition(GameObject::Find("Star")->transform().GetPosition());
    RunFor(1);
    // A position spoiled to NaN would fail both comparisons, as NaN is neither less nor greater
    // than a number.
    const Vector3 moon = GameObject::Find("Moon")->transform().GetPosition();
    EXPECT_LT(moon.x, 18);
    EXPECT_GT(moon.y, 10);
}

TEST_F(DemoScenes, ThePanelTestDescribesWhereItsCloseButtonStands) {
    Scenes().LoadScene("Demo_Panel");
    Step(2);
    const RectTransform& close = *GameObject::Find("TestFull/Close")->GetComponent<RectTransform>();
    const Vector3 world = close.GetPosition();
    const Vector3 local = close.GetLocalPosition();
    const Vector2 anchored = close.GetAnchoredPosition();
    const float size = OrvoFramework::PanelManager::UICamera()->orthographicSize;
    // The expected text is built from the button's live values, so it follows a change of layout
    // or screen size.
    EXPECT_EQ(GameObject::Find("TestFull/Desc")->GetComponent<Text>()->GetText(),
              Format("name[Close]\np[{0},{1},{2}]\nlp[{3},{4},{5}]\nap[{6},{7}]\nsize[{8}]", world.x, world.y, world.z,
                     local.x, local.y, local.z, anchored.x, anchored.y, size));
    // Rules out that the text matches merely because the button stands at its anchor with zeros
    // throughout.
    EXPECT_NE(anchored, Vector2(0, 0));
    SaveFrame(Graphics::Capture(), "DemoPanel");
}

TEST_F(DemoScenes, NextPlaysTheDialogueWithTheNextCreature) {
    RunLua("_G.plays = {}; _G.GL_DialogueCtrl = { CustomPlayStage = function(...) table.insert(plays, { ... }) end }");
    Scenes().LoadScene("Demo_Dialogue");
    Step(2);
    const Vector2 nextButton(400, Screen::GetHeight() - 200.0F);
    InputFeed::FingerDown(nextButton);
    // Down and up come without a frame between them, and must still count as one press.
    InputFeed::FingerUp(nextButton);
    Step(4);
    RunLua("check(#plays, 2); check(#plays[2], 12); check(plays[1][2], 101); check(plays[2][2], 102)");
}

}  // namespace
