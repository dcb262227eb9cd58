/*
 * Exercises the cameras that follow, orbit or frame an object, with the hero at the origin as the
 * usual target. Each test starts a follower, changes its target, distance or input, and lets
 * seconds of frames pass before it reads the real camera, because most of the movement is
 * smoothed. Walls are box colliders one unit thick, so a camera stopped by one ends at the face
 * towards the target, half a unit before the wall's centre.
 */
#include "camera_test.h"
#include "platform/render/screen.h"
#include "world/cameras/follow/battle_camera.h"
#include "world/cameras/follow/map_camera_ctrl.h"
#include "world/cameras/follow/touch_camera.h"

using namespace engine;

namespace {

/// Holds the control as a map scene does.
class MapHolder : public Component {
public:
    // Makes the control a field that JSON can fill, including its references to other components.
    static void Describe(Fields<MapHolder>& fields) { fields.Add("control", &MapHolder::control); }

    std::shared_ptr<MapCameraCtrl> control;
};

// Registers the type under the name that the JSON of the map test uses.
const RegisterComponent<MapHolder> kMapHolderType("MapHolder");

class FollowCameraTest : public CameraTest {
protected:
    /// Follows the hero, who stands at the origin, as a scene does on entering.
    Ref<HeadLookCamera> StartHeadLook() {
        const auto follower = Make(R"({"HeadLookCameraConfigObj": {"m_Config": {"m_YawAngle": 0}},
                                       "HeadLookCamera": {}})")
                                  ->GetComponent<HeadLookCamera>();
        follower->SetTarget(hero, nullptr, false);
        follower->ChangeCameraImmediately = true;
        follower->CameraAniState(true);
        follower->CameraAniState(false, true);
        return follower;
    }

    // The collider is what lets a tap hit the hero.
    Ref<GameObject> hero = Make(R"({"name": "Hero", "BoxCollider": {}})");
};

TEST_F(FollowCameraTest, HeadLookZoomsAlongItsCurveAndFollows) {
    const auto follower = StartHeadLook();
    Step();
    EXPECT_NEAR(CameraPosition().Magnitude(), 16.65, 0.1);  // 84% into the first segment

    // Far more than the range allows, so the percentage is held at its lower end, 20.
    follower->ChangeCameraDistanceByOffset(-10000);
    EXPECT_EQ(HeadLookCamera::Patch_DistancePect, 20);
    RunFor(3);
    EXPECT_NEAR(CameraPosition().Magnitude(), 6, 1);

    follower->ChangeCameraDistanceByOffset(10000);
    hero->transform().SetPosition({5, 0, 0});
    RunFor(3);
    // At the far end the distance is 30 with a pitch of 30 degrees: 15 up and 25.98 back, counted
    // from the hero's new place at x = 5.
    EXPECT_THAT(CameraPosition(), IsWithin(Vector3(5, 15, -25.98F), 0.01F));
    EXPECT_THAT(camera->transform().GetForward(), IsNear(0, -0.5F, 0.866F));
    EXPECT_EQ(camera->fieldOfView, 45);
}

TEST_F(FollowCameraTest, HeadLookStopsOnlyAtABlockingWall) {
    const auto follower = StartHeadLook();
    follower->IsUseCameraBlock = true;
    const auto wall = Make(R"({"position": [0, 0, -5.5], "BoxCollider": {"size": [40, 40, 1]}})");
    RunFor(2);
    // The wall reaches from -5 to -6, and untagged it does not keep the camera from staying behind
    // it.
    EXPECT_LT(CameraPosition().z, -10);
    // The tag alone turns the same wall into an obstacle, and the camera comes forward to its face
    // at -5.
    wall->SetTag("Block_01");
    RunFor(2);
    EXPECT_NEAR(CameraPosition().z, -5, 0.05);
}

TEST_F(FollowCameraTest, HeadLookOrbitsAPointAndGlidesBack) {
    const auto follower = StartHeadLook();
    RunFor(2);
    const Vector3 home = CameraPosition();
    const auto point = std::make_shared<HeadLookCameraConfig>();
    point->m_PitchAngle = 0;
    point->m_YawAngle = 90;
    follower->SetTarget(hero, point, false);
    RunFor(9);
    // A yaw of 90 looks along x, so the camera stands 20 units on the negative side, level with
    // the hero.
    EXPECT_THAT(CameraPosition(), IsWithin(Vector3(-20, 0, 0), 0.05F));

    follower->SetTarget(hero, nullptr, false);
    Step(3);
    // Three frames after the point is given up the camera is still close to it, which tells a
    // glide from a jump.
    EXPECT_THAT(CameraPosition(), IsWithin(Vector3(-20, 0, 0), 1));
    RunFor(9);
    EXPECT_THAT(CameraPosition(), IsWithin(home, 0.05F));
}

TEST_F(FollowCameraTest, FingersOrbitAndPinchTheBattleCameraUpToObstacles) {
    module->SetPos({0, 0, -15});
    module->SetRot(Quaternion::Euler(40, 0, 0));
    camera->gameObject().AddComponent<TouchCamera>()->Active(true);

    Drag({300, 300}, {400, 300});
    // A drag of 100 pixels turns the view by 10 degrees, a tenth of a degree per pixel.
    EXPECT_THAT(module->GetRot().EulerAngles(), IsWithin(Vector3(40, 10, 0), 0.01F));
    Drag({400, 0}, {300, 700});
    // The 700 pixels upwards would take the pitch from 40 far below zero; it is held at 15.
    EXPECT_NEAR(module->GetRot().EulerAngles().x, 15, 0.01);

    // The second finger stays down at x = 500, so moving the first one alone changes the gap.
    InputFeed::FingerDown({500, 300}, 1);
    Press({300, 300});
    MoveTo({296, 300});
    // The gap grows from 200 to 204, and the distance shrinks from 15 to 11.
    EXPECT_NEAR(CameraPosition().Magnitude(), 11, 0.01);
    MoveTo({200, 300});
    // Another 96 pixels would carry the camera through the target; the nearest distance is 8.
    EXPECT_NEAR(CameraPosition().Magnitude(), 8, 0.01);

    Make(R"({"layer": "SceneObstacle", "position": [0, 0, -10.5], "BoxCollider": {"size": [40, 40, 1]}})");
    // Closing the gap again sends the camera back out, until the obstacle's face at -10 stops it.
    MoveTo({300, 300});
    EXPECT_NEAR(CameraPosition().z, -10, 0.05);
}

TEST_F(FollowCameraTest, TheMapPansWithinItsBoundsReportsTapsAndGlides) {
    const auto map = Make(R"({"HeadLookCameraConfigObj": {"m_Config": {"m_YawAngle": 0, "m_ChangeSpeed": 10}},
        "HeadLookCamera": {},
        "MapHolder": {"control": {"_headLookObj": ".", "_camFollow": ".", "EventLayer": ["Default"]}}})");
    SetGlobal("map", map->GetComponent<MapHolder>()->control);
    RunLua(R"(
        map:Begin()
        map:InitSceneBound({3, 2, -3, -2})
        map:InitSceneBound({})
        map.PlayerLookPoint = Vector3.New(0, 0, 0)
        map:CameraFollowTarget(GameObject.Find("Hero"), true)
        map.OnTapAction = function(object) tapped = object and object.name or "nothing" end
    )");
    RunFor(1);
    // The camera follows the hero, so the hero is at the centre of the screen. The tap near the
    // corner hits no object and still reports, with nil.
    Click(Screen::GetRect().Center());
    RunLua("check(tapped, 'Hero')");
    Click({20, 20});
    RunLua("check(tapped, 'nothing')");

    Drag({1200, 300}, {100, 300});
    RunFor(3);
    // Dragging to the left moves the view to the right, and the bound of 3 ends it however long
    // the drag.
    EXPECT_NEAR(CameraPosition().x, 3, 0.01);

    RunLua("map:MoveCameraOffset(Vector3.New(-1, 0, -9), 0.5, true, function(tween) glided = tween ~= nil end)");
    RunFor(1);
    // The offset is relative: x goes from 3 to 2, while z would go to -9 and is held at the bound
    // of -2.
    RunLua("check(glided, true) check(map.HeadLook.CameraLookOffset.x, 2) check(map.HeadLook.CameraLookOffset.z, -2)");
}

TEST_F(FollowCameraTest, TheBattleCameraSettlesOnAModelsOwnFramingUnlessItEvolves) {
    const auto model = Make(R"({"CamCfg": {"offset_config": [0, -2, 6]}})");
    const auto battle = camera->gameObject().AddComponent<BattleCamera>();
    battle->VorlinkEvolutionOffset_.vectorOffset = {4, 0, 0};

    battle->CameraLook(&model->transform(), true, true);
    // The camera stands at the model minus the offset and looks along it, and it is there without
    // a frame in between.
    EXPECT_THAT(CameraPosition(), IsNear(-4, 0, 0));
    EXPECT_THAT(camera->transform().GetForward(), IsNear(1, 0, 0));

    battle->CameraLook(&model->transform(), false, false);
    RunFor(5);
    // Now the model's own offset (0, -2, 6) counts, again negated, and the camera is given time to
    // settle there.
    EXPECT_THAT(CameraPosition(), IsNear(0, 2, -6));
}

}  // namespace
