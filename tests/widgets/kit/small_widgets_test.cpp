#include "platform/physics/colliders/box_collider.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/materials/material.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "platform/render/textures/texture2d.h"
#include "platform/scene/method_call.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/graphics/image.h"
#include "widgets/effects/ui_eff_attacher.h"
#include "widgets/effects/ui_multi_eff_attacher.h"
#include "widgets/layout/animation_curve_helper.h"
#include "widgets/lists/widget_test.h"
#include "widgets/small/material_tool.h"

using namespace engine;

namespace {

using SmallWidgetsTest = WidgetTest<>;

TEST_F(SmallWidgetsTest, AnOverlayMaterialIsAddedUpToTheFilterAndTakenOffEverywhere) {
    const Ref<GameObject> model = Make(R"({"children": [
        {"name": "Body", "SkinnedMeshRenderer": {}}, {"name": "Cape", "SkinnedMeshRenderer": {}, "BoxCollider": {}},
        {"name": "Hair", "SkinnedMeshRenderer": {}}, {"name": "Bare", "SkinnedMeshRenderer": {}}]})");
    const Ref<Material> skin = Material::Create(ShaderNames::kUnlit);
    const Ref<Material> glow = Material::Create(ShaderNames::kUnlit);
    for (const char* part : {"Body", "Cape", "Hair"}) {
        model->transform().Find(part)->GetComponent<SkinnedMeshRenderer>()->SetSharedMaterials({skin});
    }
    const auto countOn = [&](const char* part) {
        const auto& materials =
            model->transform().Find(part)->GetComponent<SkinnedMeshRenderer>()->GetSharedMaterials();
        return std::ranges::count(materials, glow);
    };

    MaterialTool::AddMaterial(model, glow);
    MaterialTool::AddMaterial(model, glow);
    EXPECT_EQ(countOn("Hair"), 2) << "added again even when it is there";
    EXPECT_EQ(countOn("Bare"), 0) << "a renderer without materials gets none";
    MaterialTool::RemoveMaterial(model, glow);
    for (const char* part : {"Body", "Cape", "Hair"}) EXPECT_EQ(countOn(part), 0) << part;
    EXPECT_EQ(model->transform().Find("Hair")->GetComponent<SkinnedMeshRenderer>()->GetSharedMaterials().size(), 1);

    MaterialTool::AddMaterial(model, glow, ObjectKind::Of<BoxCollider>());
    EXPECT_EQ(countOn("Body"), 1);
    EXPECT_EQ(countOn("Cape"), 0) << "the filtered renderer and all after it stay as they were";
    EXPECT_EQ(countOn("Hair"), 0);
    MaterialTool::AddMaterial(nullptr, glow);
    MaterialTool::RemoveMaterial(model, nullptr);

    EXPECT_TRUE(MaterialTool::LoadFromResource("AtlasMat"));
    EXPECT_FALSE(MaterialTool::LoadFromResource("NoSuchMaterial"));
}

TEST_F(SmallWidgetsTest, IslandPointersComeFromAPoolAndScrollingIsReported) {
    Show(R"({"RectTransform": {"size": [300, 300]}, "Image": {},
        "ScrollRect": {"content": "./Content", "horizontal": false},
        "UIIsleCtrl": {"_pointerParent": "./Pointers", "_pointerPrefab": "./Pointer", "_cellScroll": "."},
        "children": [{"name": "Content", "RectTransform": {"dock": "TopLeft", "size": [300, 900]}},
            {"name": "Pointers", "RectTransform": {}},
            {"name": "Pointer", "active": false, "RectTransform": {}, "scale": [3, 3, 3]}]})",
         "UIIsleCtrl");
    EXPECT_EQ(At("Pointers").GetChildCount(), 2) << "two are made ahead";
    RunLua(R"(
        scrolled = 0
        widget.CellScrolledAction = function() scrolled = scrolled + 1 end
        local first = widget:GetPointer()
        check(first.activeSelf, true)
        check(first.transform.localScale.x, 1)
        local second, third = widget:GetPointer(), widget:GetPointer()
        widget:ReleasePointer(first)
        check(first.activeSelf, false)
        check(widget:GetPointer() == first, true))");
    EXPECT_EQ(At("Pointers").GetChildCount(), 3);
    PullAndRest({0, 100});
    EXPECT_GT(Eval("scrolled").AsInt(), 0);
}

TEST_F(SmallWidgetsTest, ALabelStaysOverItsObjectAsTheSceneCameraSeesIt) {
    const Ref<GameObject> sceneCamera =
        Make(R"({"tag": "MainCamera", "position": [0, 2, -8], "rotation": [10, 0, 0], "Camera": {}})");
    const Ref<GameObject> uiCamera =
        Make(R"({"name": "UICamera", "position": [500, 0, -10], "Camera": {"orthographic": true}})");
    const Ref<GameObject> pair = Make(R"({"children": [{"name": "Target"},
        {"name": "Label", "UI_WorldText_Update": {"target": "../Target", "offset": [0, 0.5, 0]}}]})");
    Transform& target = *pair->transform().Find("Target");
    Transform& label = *pair->transform().Find("Label");
    const auto seen = [&](const GameObject& camera, Vector3 point) {
        return camera.GetComponent<Camera>()->WorldToScreenPoint(point);
    };
    for (const Vector3 place : {Vector3(1, 0, 3), Vector3(-2, 1, 10)}) {
        target.SetPosition(place);
        Step();
        EXPECT_THAT(seen(*uiCamera, label.GetPosition() - Vector3(0, 0.5F, 0)),
                    IsWithin(seen(*sceneCamera, place), 0.01F));
    }
}

TEST_F(SmallWidgetsTest, ALazyEffectNodeMakesItsCopiesAtTheFirstPlay) {
    Show(R"({"RectTransform": {}, "UIMultiEffAttacher": {"Nodes": [
            {"_prefab": "./Spark", "EffectParents": [null, "./B", "./C"], "GameObjectCtrl": true,
             "InitOnAwake": false},
            {"_prefab": "./Spark", "EffectParents": ["./A"]}]},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"},
            {"name": "Spark", "active": false, "ParticleSystem": {}}]})",
         "UIMultiEffAttacher");
    EXPECT_EQ(At("A").GetChildCount(), 1) << "the other node made its copy when it was created";
    RunLua("widget:Play(false, 0, 0) widget:Play(true, 5, 0)");
    EXPECT_EQ(At("B").GetChildCount(), 0);
    RunLua("widget:Play(true, 0, 1)");
    ASSERT_EQ(At("B").GetChildCount(), 1);
    ASSERT_EQ(At("C").GetChildCount(), 1);
    EXPECT_FALSE(At("B").GetChild(0).gameObject().IsActiveSelf());
    EXPECT_TRUE(At("C").GetChild(0).gameObject().IsActiveSelf()) << "copy 1 belongs to the second parent that is there";
    EXPECT_THAT(ErrorOf("widget:Play(true, 0, -1)"), testing::HasSubstr("index -1"));

    Destroy(root->GetComponent<UIMultiEffAttacher>());
    Step();
    for (const char* parent : {"A", "B", "C"}) EXPECT_EQ(At(parent).GetChildCount(), 0) << parent;
}

TEST_F(SmallWidgetsTest, AnEffectKeepsNoCopiesInsideItself) {
    // A parent inside the effect, and the attacher's own object, which is the parent when none is named.
    const std::pair<const char*, const char*> cases[] = {{"./Spark", R"(["./Spark/Slot"])"}, {".", "[]"}};
    for (const auto& [prefab, parents] : cases) {
        Show(std::string(R"({"RectTransform": {}, "UIEffAttacher": {"_prefab": ")") + prefab +
             R"(", "EffectParents": )" + parents +
             R"(}, "children": [{"name": "Spark", "children": [{"name": "Slot"}]}]})");
        EXPECT_EQ(log.TakeErrors("cannot keep its copies inside itself"), 1) << prefab;
        EXPECT_EQ(root->transform().GetChildCount(), 1) << prefab;
        EXPECT_EQ(At("Spark/Slot").GetChildCount(), 0) << prefab;
    }
}

TEST_F(SmallWidgetsTest, AFrameTakesACopyOfItsContentBetweenItsBackAndItsMark) {
    Show(R"({"RectTransform": {}, "children": [
        {"name": "Frame", "RectTransform": {}, "UI_Item_Container": {"BottomImage": "../Back", "TopMarkImage": "../Mark",
            "contentName": "item"}},
        {"name": "Back", "RectTransform": {}, "scale": [2, 2, 2]}, {"name": "Mark", "RectTransform": {}},
        {"name": "Sword", "RectTransform": {}, "Image": {}}, {"name": "Shield", "RectTransform": {}, "Image": {}}]})");
    const Ref<Sprite> shield = Sprite::Create(Texture2D::Create(Bitmap(4, 4)));
    At("Shield").GetComponent<Image>()->SetSprite(shield);
    Step();
    Transform& frame = At("Frame");
    const auto children = [&] {
        std::string names;
        for (const Transform* child : frame.Children()) names += child->GetName() + " ";
        return names;
    };
    EXPECT_EQ(children(), "Panel mark ");
    EXPECT_EQ(frame.GetChild(0).GetLocalScale(), Vector3::One());
    EXPECT_FALSE(frame.Find("mark")->gameObject().IsActiveSelf());

    MethodCall{&frame.gameObject(), "setContent", "../Sword"}.Invoke();
    EXPECT_EQ(children(), "Panel item mark ");
    EXPECT_TRUE(At("Sword").gameObject().IsActiveSelf()) << "the original stays";
    MethodCall{&frame.gameObject(), "changeContent", "../Shield"}.Invoke();
    EXPECT_EQ(frame.Find("item")->GetComponent<Image>()->GetSprite(), shield);
    MethodCall{&frame.gameObject(), "onChoosed"}.Invoke();
    EXPECT_TRUE(frame.Find("mark")->gameObject().IsActiveSelf());
}

TEST_F(SmallWidgetsTest, AColumnStacksAroundItsMiddleAndBendsByTheDistanceFromIt) {
    Show(R"({"RectTransform": {}, "AnimationCurveHelper": {}, "children": [
        {"name": "A", "RectTransform": {"at": [5, 0], "size": [100, 40]}},
        {"name": "Off", "active": false, "RectTransform": {"size": [100, 40]}},
        {"name": "B", "RectTransform": {"size": [100, 40]}}, {"name": "C", "RectTransform": {"size": [100, 40]}}]})",
         "AnimationCurveHelper");
    const Ref<GameObject> middle = Make(R"({"position": [0, 300, 0]})");
    auto& column = *root->GetComponent<AnimationCurveHelper>();
    column.positionCurve = AnimationCurve::Linear(0, 0, 0.5F, 10);
    const float startX = At("A").GetPosition().x;
    column.SetAnimationCurveData(*middle);
    Step();
    // Three rows put the middle line at the second; rows are 0.4 high and 0.2 apart on a wide screen.
    const std::tuple<const char*, float, float> rows[] = {{"A", 0.75F, 5}, {"B", 0.15F, 0}, {"C", -0.45F, 0}};
    for (const auto& [row, above, shifted] : rows) {
        const float closeness = 1 - std::abs(above) / 5;
        EXPECT_NEAR(At(row).GetPosition().y, 300 + above, 0.001) << row;
        EXPECT_NEAR(At(row).GetPosition().x, startX - 5 + shifted + 10 * closeness * closeness - 1.7F, 0.001) << row;
    }
    EXPECT_EQ(At("Off").GetPosition().y, At(".").GetPosition().y) << "an inactive child is left alone";

    At("C").SetPosition({0, 300, 0});
    Step();
    EXPECT_NEAR(At("C").GetPosition().x, startX - 5 + 10 - 1.7F, 0.001) << "on the line it stands out most";
    column.SetEnabled(false);
    At("C").SetPosition({0, 400, 0});
    Step();
    EXPECT_EQ(At("C").GetPosition().x, 0) << "a disabled column bends nothing";
}

}  // namespace
