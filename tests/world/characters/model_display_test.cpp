/*
 * Puts models on show and handles them with a finger: drawn into an image, shown in a panel,
 * dragged to a slot, tapped, turned, or followed by bars. Stroke feeds the finger frame by frame,
 * at screen points that ScreenPointOf derives from places in the yard. Script listeners collect
 * what they hear in globals, which the tests read back with Eval. UI objects are made under the
 * client's canvas, the others directly in the world.
 */
#include "core/ui/ui_manager.h"
#include "platform/input/input_feed.h"
#include "platform/ui/graphics/raw_image.h"
#include "world/characters/character_test.h"
#include "world/characters/display/model_drag_ctrl.h"
#include "world/characters/display/show_ui_model_base.h"
#include "world/characters/display/vorlink_rotate_controller.h"
#include "world/characters/helpers/hp_bar_follow.h"
#include "world/characters/helpers/hp_bar_follow_3d_game_object.h"

using namespace engine;

namespace {

class ModelDisplayTest : public CharacterTest {
protected:
    /// Holds the finger at the first point for `holdSeconds`, then visits the others and lifts it.
    void Stroke(const std::vector<Vector2>& points, double holdSeconds = 0) {
        // At least one point is needed, since the first and the last are read without a check.
        InputFeed::FingerDown(points.front());
        Step();
        RunFor(holdSeconds);
        // Begins with the first point again, so a stroke of one point is a finger that goes down
        // and up in place: a tap.
        for (const Vector2 point : points) {
            InputFeed::FingerMove(point);
            Step();
        }
        InputFeed::FingerUp(points.back());
        Step(2);
    }

    static Ref<GameObject> MakeInCanvas(std::string_view json) {
        return Make(json, UIManager::UICanvasObj()->transform());
    }
};

TEST_F(ModelDisplayTest, ADollShowsInItsRawImageAlsoAfterItsModelIsReplaced) {
    const Bitmap empty = Capture();
    const auto image =
        MakeInCanvas(R"({"RectTransform": {"size": [400, 400]}, "RawImage": {}})")->GetComponent<RawImage>();
    ShowUIModelBase::CreateLight(1, true);
    Ref<GameObject> node;
    ShowUIModelBase::CreateUIModelRTBase(1, "Hero", 100, {0, -0.9F, 4}, {0, 180, 0}, nullptr, 256, 256, image, true,
                                         [&](const Ref<GameObject>& doll, auto&&) { node = doll; });
    // The image and the callback may be ready in different frames, so both are awaited.
    ASSERT_TRUE(RunUntil([&] { return image->IsActiveAndEnabled() && node; }));
    EXPECT_EQ(node->GetName(), "Hero_101_uidoll_rt");
    const Bitmap hero = Capture("DollInImage");
    EXPECT_GT(CountDifferences(hero, empty), 3000);
    // The image covers 400 * 400 = 160000 pixels. If its background were opaque, nearly all of
    // them would change; fewer than 80000 may.
    EXPECT_LT(CountDifferences(hero, empty), 400 * 400 / 2) << "the background is cut away";

    const auto doll = node->GetComponent<DollControl>();
    doll->TryReCreateDoll("Ember", 100, {});
    RunFor(0.5);
    const Bitmap ember = Capture();
    EXPECT_GT(CountDifferences(ember, empty), 1000);
    // Differing from the empty picture is not enough, as the old hero would do so too; the new
    // picture must differ from both.
    EXPECT_GT(CountDifferences(ember, hero), 1000);

    doll->Release();
    Step();
    // Releasing the doll also takes down what was built to show it, the image's texture and the
    // extra camera.
    EXPECT_FALSE(image->GetTexture());
    EXPECT_FALSE(GameObject::Find("RTCamera"));
}

TEST_F(ModelDisplayTest, APanelShowsOnePlayerModelAndGivesItBackAsItWas) {
    // A second Ranger keeps the template referenced, so the panel's model returns to a living pool
    // and can still be examined afterwards.
    const auto keeper = AddDoll("Ranger");
    SetGlobal("panel", MakeInCanvas(R"({"RectTransform": {}})"));
    RunLua(R"(ShowCharacterModel.GetInst():ShowPlayerModel("Ranger", 100, "Shown", panel.transform))");
    Step(2);
    const Ref<GameObject> model = GameObject::Find("Shown")->GetComponent<DollControl>()->GetModelObj();
    EXPECT_EQ(model->GetLayer(), Layers::kUI);
    RunLua(R"(ShowCharacterModel.GetInst():ShowPlayerModel("Sage", 100, "Shown", panel.transform))");
    // The next model pushes the first one out in the same call. It goes back with the layer it
    // came with, or its next user would have a model on the UI layer.
    EXPECT_FALSE(model->IsActiveSelf());
    EXPECT_EQ(model->GetLayer(), Layers::NameToLayer("Character"));
}

TEST_F(ModelDisplayTest, AModelIsDraggedOntoASlotOrGoesBack) {
    const auto board =
        Make(R"({"name": "Board", "ModelDragCtrl": {"PickTargetLayer": ["Character"], "SweepLayer": ["UI2"]},
        "children": [{"name": "Piece", "layer": "Character", "position": [-3, 0, 0], "BoxCollider": {}},
                     {"name": "Slot", "layer": "UI2", "position": [3, 0, 0], "BoxCollider": {}}]})");
    SetGlobal("drag", board->GetComponent<ModelDragCtrl>());
    // FstParam is handed to each listener, so the "/" separates the entries in `heard`. A call
    // without an object is written as "nothing".
    RunLua(R"(
        heard = ""
        local function listen(word)
            return function(param, object) heard = heard .. param .. word .. (object and object.name or "nothing") end
        end
        drag.FstParam = "/"
        drag.OnPickTarget, drag.OnSweepObject, drag.OnDragEnd = listen("pick "), listen("over "), listen("drop on ")
        drag:SetPlane(Vector3.zero))");
    const Ref<Transform> piece = board->transform().Find("Piece");
    const Vector2 home = ScreenPointOf({-3, 0, 0});
    const Vector2 middle = ScreenPointOf({0, 0, 0});
    const Vector2 slot = ScreenPointOf({3, 0, 0});

    // Crosses the slot but lets go in the empty middle, so the piece returns home and "over
    // nothing" is heard when the slot is left. The second stroke ends on the slot, and there the
    // piece stays.
    Stroke({home, slot, middle}, 0.2);
    EXPECT_EQ(piece->GetPosition(), Vector3(-3, 0, 0));
    Stroke({home, middle, slot}, 0.2);
    EXPECT_THAT(piece->GetPosition(), IsWithin(Vector3(3, 0, 0), 0.05F));
    EXPECT_EQ(Eval("heard").AsString(),
              "/pick Piece/over Slot/over nothing/drop on nothing/pick Piece/over Slot/drop on Slot");
}

TEST_F(ModelDisplayTest, OnlyAFingerThatComesDownOnTheCreatureTapsOrTurnsIt) {
    const auto creature = Make(R"({"name": "Creature", "VorlinkRotateController": {"rotateGameObject": "."},
        "VorlinkTapController": {"layer": ["Default"], "tapGameObject": "."}, "children": [{"BoxCollider": {}}]})");
    SetGlobal("creature", creature);
    RunLua(R"(taps = 0
        creature:GetComponent(typeof(VorlinkTapController)):AddClickEvent(function() taps = taps + 1 end))");
    const Vector2 on = ScreenPointOf({});
    // 200 pixels to the left is clear of the creature, so a tap there must not count.
    const Vector2 off = on - Vector2(200, 0);
    Stroke({off});
    Stroke({on});
    EXPECT_EQ(Eval("taps").AsInt(), 1);

    // The finger comes down beside the creature and then slides across it, which must not turn it.
    Stroke({off, on, on + Vector2(20, 0)});
    EXPECT_EQ(creature->transform().GetRotation(), Quaternion());
    // 100 pixels to the left turn it by 40 degrees, 0.4 for each pixel.
    Stroke({on, on - Vector2(100, 0)});
    EXPECT_NEAR(creature->transform().GetEulerAngles().y, 40, 0.1);
}

TEST_F(ModelDisplayTest, BarsFollowTheirObjects) {
    const auto unit = Make(R"({"scale": [2, 2, 2], "children": [{"name": "Bar", "HpBarFollow3DGameObject": {}}]})");
    // Normalising first makes 32 the straight distance from the camera, off to one side, and not
    // the depth along its view.
    unit->transform().SetPosition(camera->transform().TransformPoint(Vector3(0.3F, 0, 1).Normalized() * 32));
    const auto flat = MakeInCanvas(R"({"RectTransform": {}, "HPBarFollow": {}})")->GetComponent<HPBarFollow>();
    flat->FollowGameObject = unit;
    // The bar does not go at once: it is still there to be measured after 1 second and has gone
    // after 1.2.
    flat->Delete();
    RunFor(1);
    // This is the scale in the world, so the bar has to make up for its parent being twice as
    // large.
    EXPECT_NEAR(unit->transform().Find("Bar")->GetLossyScale().x, 0.012, 1e-5);
    // The bar is seen by the UI camera and the unit by the yard's camera. Both must land on the
    // same screen point, within a pixel.
    const Vector2 shownAt = UIManager::UICamera()->WorldToScreenPoint(flat->transform().GetPosition()).XY();
    EXPECT_LT(Vector2::Distance(shownAt, ScreenPointOf(unit->transform().GetPosition())), 1);
    RunFor(0.2);
    EXPECT_FALSE(flat);
}

}  // namespace
