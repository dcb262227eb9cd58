/*
 * Checks how the UI root is found in a scene or set up without one, and what the rest of the UI
 * takes from it. The static calls of UIManager look for objects by name and tag, so each test
 * first builds the scene it wants, or none, and then makes the first call. What was missing shows
 * in the error log, which the tests read by message and count. The last tests cover the projection
 * published to shaders and the sorting of renderers shown in the UI.
 */
#include "core/ui/adaptation/render_layer_setting.h"
#include "core/ui/adaptation/ui_set_renderer_layer_helper.h"
#include "core/ui/ui_manager.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/materials/shader.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/ui/events/event_system.h"
#include "support/engine/engine_test.h"

using namespace engine;

namespace {

using UIRoot = EngineTest;

TEST_F(UIRoot, AScenesOwnRootIsAdoptedAsFarAsItGoesAndAgainOnceComplete) {
    const auto canvas = Make(R"({"name": "UICanvas", "children": [{"name": "UICamera", "Camera": {}}]})");
    // There is no GUIRoot yet, so no manager comes back, but the canvas and its camera are taken
    // over all the same: the camera gets its tag and an event system appears below the canvas.
    EXPECT_FALSE(UIManager::GetInst());
    EXPECT_EQ(log.TakeErrors("Can't find GUIRoot!!!"), 1);
    EXPECT_EQ(log.TakeErrors("UICanvas <Canvas> is not exist!!!"), 1);
    const Ref<Camera> camera = UIManager::UICamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->gameObject().GetTag(), "GuiCamera");
    ASSERT_TRUE(UIManager::UIEventSystem());
    EXPECT_EQ(UIManager::UIEventSystem()->transform().GetParent().Get(), &canvas->transform());

    const auto root = Make(R"({"name": "GUIRoot", "tag": "GUIRoot", "position": [5, 5, 0]})", canvas->transform());
    const Ref<UIManager> manager = UIManager::GetInst();
    ASSERT_TRUE(manager);
    EXPECT_EQ(&manager->gameObject(), root.Get());
    // Adoption moves the root from (5, 5, 0) to the origin of its parent.
    EXPECT_EQ(root->transform().GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(UIManager::UICamera(), camera);
    EXPECT_EQ(UIManager::GetInst(), manager);
    EXPECT_EQ(log.TakeErrors("UICanvas <Canvas> is not exist!!!"), 1) << "the adopted canvas is looked for again";
    // The event system of the first, partial adoption is kept, and completing the root adds no
    // second one.
    EXPECT_EQ(GameObject::FindObjectsOfType<EventSystem>().size(), 1U);
}

TEST_F(UIRoot, AScenesRootWithoutACameraSaysSo) {
    Make(R"({"name": "UICanvas", "Canvas": {}, "children": [{"name": "GUIRoot", "tag": "GUIRoot"}]})");
    EXPECT_TRUE(UIManager::GetInst());
    EXPECT_FALSE(UIManager::UICamera());
    EXPECT_EQ(log.TakeErrors("Can't find UICamera"), 1);
    UIManager::ResetUICameraOrthographicSize();  // does nothing without a camera
    EXPECT_FALSE(Shader::Globals().HasProperty("_PerspCamProj"));
}

TEST_F(UIRoot, TheCameraResetPublishesAProjectionThatMeetsTheCanvasEdges) {
    UIManager::GetInst();
    Step();
    UIManager::SetUICameraOrthographicSize(2);
    UIManager::ResetUICameraOrthographicSize();
    const Camera& camera = *UIManager::UICamera();
    // The reset replaces the size of 2 that was set just before.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3.75F);

    // get_if gives null for a value of another type as well as for a null pointer, so the
    // assertion below covers both.
    const auto* projection = std::get_if<Matrix4x4>(Shader::Globals().Find("_PerspCamProj"));
    ASSERT_TRUE(projection);
    // Seen through it from where the camera stands, the top of the old orthographic view is the top of the screen.
    const float distance = std::abs(camera.transform().GetPosition().z);
    // With the old size of 2, the view reached 2 units up and 2 times the aspect sideways. Those
    // edges must land on 1, the border of clip space, in y and x.
    const Vector3 top = projection->MultiplyPoint({0, 2, -distance});
    const Vector3 corner = projection->MultiplyPoint({2 * camera.GetAspect(), 2, -distance});
    EXPECT_NEAR(top.y, 1, 0.001);
    EXPECT_NEAR(corner.x, 1, 0.001);

    const auto* light = std::get_if<std::vector<float>>(Shader::Globals().Find("_GlobalCharLight"));
    ASSERT_TRUE(light);
    EXPECT_THAT(Vector3((*light)[0], (*light)[1], (*light)[2]), IsWithin(Vector3(-0.1987F, 0.5443F, -0.8150F), 0.001));
}

TEST_F(UIRoot, RenderersShownInTheUiTakeTheirSortingLayer) {
    UIManager::GetInst();  // names the sorting layers
    const auto effect = Make(R"({"children": [
        {"name": "Auto", "MeshRenderer": {"primitive": "Quad"}, "UISetRendererLayerHelper": {}},
        {"name": "Manual", "MeshRenderer": {"primitive": "Quad"},
         "UISetRendererLayerHelper": {"isAutoSetting": false, "order": 9}},
        {"name": "Meshes", "RenderLayerSetting": {"SortingLayer": "Top", "OrderInLayer": 7}, "children": [
            {"name": "Shown", "MeshRenderer": {"primitive": "Quad"}},
            {"name": "Hidden", "active": false, "MeshRenderer": {"primitive": "Quad"}}]}]})");
    const auto renderer = [&](std::string_view path) {
        const Renderer& found = *effect->transform().Find(path)->gameObject().GetComponent<MeshRenderer>();
        return Format("{0} {1}", found.GetSortingLayerName(), found.GetSortingOrder());
    };
    // RenderLayerSetting has already done its work before the first step, whereas
    // UISetRendererLayerHelper waits for its start.
    EXPECT_EQ(renderer("Meshes/Shown"), "Top 7");
    EXPECT_EQ(renderer("Meshes/Hidden"), "Default 0") << "only the active meshes are sorted";
    EXPECT_EQ(renderer("Auto"), "Default 0") << "not before it starts";
    Step();
    EXPECT_EQ(renderer("Auto"), "TopLayer 4");
    // With isAutoSetting off, the start leaves the renderer alone, and even the given order of 9
    // is not applied. Only the explicit SetRenderer call below changes it.
    EXPECT_EQ(renderer("Manual"), "Default 0");
    effect->transform().Find("Manual")->gameObject().GetComponent<UISetRendererLayerHelper>()->SetRenderer("Top", 2);
    EXPECT_EQ(renderer("Manual"), "Top 2");

    // Neither component has a renderer to work on here. Both must get through their start, and the
    // helper then reports none.
    const auto bare = Make(R"({"UISetRendererLayerHelper": {}, "RenderLayerSetting": {}})");
    Step();
    EXPECT_FALSE(bare->GetComponent<UISetRendererLayerHelper>()->Render());
}

}  // namespace
