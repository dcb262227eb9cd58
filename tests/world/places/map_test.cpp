/*
 * Covers the generic map control, travel between the stages and the backdrop of the login scene.
 * The first test builds a map from JSON inside the home stage and follows taps and drags to the
 * Lua callbacks and to the camera's look offset. The others load real stages or scenes and look at
 * what stands in them.
 */
#include "launch/update/resource_update_module.h"
#include "platform/scene/scene_manager.h"
#include "world/characters/actors/orvo_actor_ctrl.h"
#include "world/places/place_test.h"
#include "world/scenes/places/generic_map_scene_ctrl.h"

using namespace engine;

namespace {

using MapTest = PlaceTest;

TEST_F(MapTest, TheMarkersBoundPansAndReportsReachTheScript) {
    Enter("Home");
    // The children LB and RT mark opposite corners of the pan area, (-50, -30) and (70, 40) in x
    // and z.
    const Ref<GameObject> map = Make(R"({"name": "Atlas", "HeadLookCameraConfigObj": {"m_Config": {"m_YawAngle": 0}},
        "HeadLookCamera": {},
        "GenericMapSceneCtrl": {"_PointLB": "./LB", "_PointRT": "./RT", "CameraCtrl":
            {"_headLookObj": ".", "_camFollow": ".", "Target": ".", "DragSpeed": 1, "EventLayer": ["Default"]}},
        "children": [{"name": "LB", "position": [-50, 0, -30]}, {"name": "RT", "position": [70, 0, 40]}]})");
    const auto control = map->GetComponent<GenericMapSceneCtrl>();
    // Reads the offset anew at each call and drops the height, so just the pan over the ground is
    // compared.
    const auto lookOffset = [&] { return control->CameraCtrl->HeadLook()->m_CameraLookOffset.WithY(0); };
    SetGlobal("map", control);
    RunLua("map:SetRayActions(function(object) tapped = object.name end, function(x) panned = x end)");
    AddTwoBoxes();

    Tap(ScreenAt(0.5F, 0.5F));
    Drag({900, 600}, {400, 200});
    // The drag goes further than the area allows, so the offset must stop exactly on the corner.
    EXPECT_EQ(lookOffset(), Vector3(70, 0, 40));
    Drag({400, 200}, {900, 600});
    EXPECT_EQ(lookOffset(), Vector3(-50, 0, -30));
    RunLua("check(tapped, 'Near') check(panned, -50)");

    control->SetEnabled(false);
    // The same drag reached (70, 40) while the control was enabled.
    Drag({900, 600}, {400, 200});
    EXPECT_EQ(lookOffset(), Vector3(-50, 0, -30));
}

TEST_F(MapTest, TheTravellerEntersASiteAndEveryPlaceCanBeVisitedTwice) {
    Enter("Map");
    SavePicture("Map");
    TapAt(PlaceOf("Sites/Guild") + Vector3::Up());
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Action")); }));
    Click(*GameObject::Find("Action"));
    RunLuaRoutine("Stages.Wait() check(Stages.Current, 'Guild')");

    // With Map and Guild entered above, this route returns to Island, Home, Map and Guild, so
    // actors left over from a first visit would raise the count below.
    for (const char* stage : {"Island", "Home", "Town", "Map", "Island", "Guild", "Home"}) Enter(stage);
    EXPECT_EQ(GameObject::Find("ActorRoot")->GetComponentsInChildren<OrvoActorCtrl>().size(), 1);
}

TEST_F(PlaceTest, TheReviewFlagPicksTheLoginBackdrop) {
    for (const bool isInReview : {true, false}) {
        // Set before the load, so the scene finds the flag as it comes up. False comes last, so
        // the saved picture shows the village.
        ResourceUpdateModule::ReviewMode = isInReview;
        const auto load = Scenes().LoadSceneAsync("Scenes_Login", LoadSceneMode::Single);
        ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
        EXPECT_EQ(static_cast<bool>(GameObject::Find("LoginBackdrop/Woods")), isInReview);
        EXPECT_EQ(static_cast<bool>(GameObject::Find("LoginBackdrop/Village")), !isInReview);
    }
    SavePicture("LoginBackdrop");
}

}  // namespace
