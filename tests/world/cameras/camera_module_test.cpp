/*
 * Checks how the camera module binds to the active main camera and combines pose, parent, offsets
 * and culling mask into what that camera shows. Most tests change the module directly or through
 * Lua and then read the real camera, in some cases after a frame in which the module applies its
 * values. Timers are updated by hand with fixed steps, which makes their course exact.
 */
#include "camera_test.h"
#include "platform/render/screen.h"
#include "world/cameras/camera_hooks.h"
#include "world/cameras/helpers/sub_camera.h"
#include "world/cameras/module/camera_scale_timer.h"
#include "world/cameras/module/camera_shake_timer.h"

using namespace engine;
using namespace GameBase;

namespace {

using CameraModuleTest = CameraTest;

TEST_F(CameraModuleTest, RebindsToANewCameraWidensItOnceAndRestoresTheOld) {
    Screen::SetResolution(1024, 768);
    // Leaves the rig's camera moved and hidden, so that the end of the test can tell whether
    // rebinding restored both.
    RunLua("module.Pos = Vector3.New(1, 2, 3) module:ActiveCamera(false)");
    Step();
    EXPECT_THAT(CameraPosition(), IsNear(1, 2, 3));

    const auto other = Make(R"({"tag": "MainCamera", "position": [0, 9, 0], "Camera": {"fieldOfView": 45},
                                "AdjustCamFovCfg": {}})");
    // The second visit shows that the widening is not repeated: 45 becomes 57.85 once and has to
    // stay there.
    for (int visit = 0; visit < 2; ++visit) {
        rig->SetActive(false);
        other->SetActive(true);
        Step(2);
        EXPECT_THAT(module->GetPos(), IsNear(0, 9, 0));
        EXPECT_NEAR(other->GetComponent<Camera>()->fieldOfView, 57.85, 0.01);
        other->SetActive(false);
        rig->SetActive(true);
        Step(2);
    }
    // Bound again, the rig's camera is back at its origin instead of at (1, 2, 3), and it draws
    // layers again in spite of the earlier ActiveCamera(false).
    EXPECT_THAT(CameraPosition(), IsNear(0, 0, 0));
    EXPECT_NE(camera->cullingMask, 0);
}

TEST_F(CameraModuleTest, ThePoseMovesWithTheParentWhichIsPlacedEvenWhileDisabled) {
    Vector3 listener;
    CameraHooks::Get().SetAudioListenerPosCameraModule = [&](Vector3 position) { listener = position; };
    RunLua("module.Pos = Vector3.New(0, 0, -5) module.ParentPos = Vector3.New(10, 0, 0)");
    Step();
    // The parent's (10, 0, 0) and the offset (0, 0, -5) add up.
    EXPECT_THAT(CameraPosition(), IsNear(10, 0, -5));
    EXPECT_THAT(listener, IsNear(10, 0, -5)) << "the listener hears from the eye, not from its offset in the rig";

    RunLua("module.Enable = false module.Pos = Vector3.New(7, 7, 7) module.ParentPos = Vector3.New(20, 0, 0)");
    Step();
    // While disabled, the new Pos is not applied but the parent's is: 20 with the old offset of
    // -5.
    EXPECT_THAT(CameraPosition(), IsNear(20, 0, -5));
}

TEST_F(CameraModuleTest, HidingTwiceKeepsTheMaskAndTheBlackCameraBorrowsLayers) {
    // Hiding stores the mask and clears it. A second hide must report an error and keep the stored
    // mask; storing the cleared one would make showing restore nothing.
    RunLua("module:ActiveCamera(false) module:ActiveCamera(false) module:ActiveCamera(true)");
    EXPECT_EQ(log.TakeErrors("MaskCache not zero"), 1);
    EXPECT_EQ(camera->cullingMask, LayerMask::Everything());

    RunLua("module:CreateBlackCamera() module:ShowBlackCamera(true)");
    const auto overlay = camera->gameObject().GetComponentInChildren<SubCamera>()->Sub_Camera();
    EXPECT_TRUE(overlay->cullingMask.Has(Layers::NameToLayer("Character")));
    // Each layer is drawn by exactly one of the two cameras, so the main mask is the complement of
    // the overlay's until the overlay is hidden.
    EXPECT_EQ(camera->cullingMask, ~overlay->cullingMask);
    RunLua("module:ShowBlackCamera(false)");
    EXPECT_EQ(camera->cullingMask, LayerMask::Everything());
}

TEST_F(CameraModuleTest, ANewerAnimationStopsTheOlderOne) {
    std::string stopped;
    module->StartCameraAnim(5, [&] { stopped += "a"; });
    module->StartCameraAnim(6, [&] { stopped += "b"; });
    // Animation 5 is no longer the current one, so this must neither run its callback again nor
    // stop 6.
    module->StopCameraAnim(5);
    EXPECT_EQ(stopped, "a");
    module->StopCameraAnim(6);
    // An animation may come without a callback.
    module->StartCameraAnim(7, nullptr);
    EXPECT_EQ(stopped, "ab");
}

TEST_F(CameraModuleTest, TimersRampAndShakeAndLeaveNoOffsetBehind) {
    CameraScaleTimer ramp(0, 60, 0.5F);
    // The first update only sets the starting value, 40; the next two cover the half second in
    // halves, to 50 and 60.
    for (const float fov : {40, 50, 60}) {
        ramp.Update(0.25F);
        EXPECT_FLOAT_EQ(module->Fov, fov);
    }
    EXPECT_TRUE(ramp.IsFinish());
    // A target of 0 brings back the camera's own field of view, 40.
    CameraScaleTimer(0, 0).Update(0.25F);
    EXPECT_FLOAT_EQ(module->Fov, 40);

    CameraShakeTimer sway(0, 5, eShakeType::LeftAndRight, 1, 1, -1);
    // After its single swing the offset stays at zero, however often the finished timer is
    // updated.
    for (const float offset : {0.0F, 0.5F, 0.0F, 0.0F, 0.0F, 0.0F}) {
        sway.Update(0.25F);
        EXPECT_THAT(module->ParentPosOffset, IsNear(offset, 0, 0));
    }

    CameraShakeTimer zoom(0, 5, eShakeType::ZoomInAndOut, 0.1F, 1, 0);
    zoom.Update(0.25F);
    zoom.Update(0.25F);
    EXPECT_FLOAT_EQ(module->FovOffset, 4);
    // Stopping in the middle of a swing has to take the offset back as well.
    zoom.Stop();
    EXPECT_EQ(module->FovOffset, 0);
}

TEST_F(CameraModuleTest, TiltingTheDeviceTurnsTheViewForAMoment) {
    rig->SetActive(false);
    const auto tilting = Make(R"({"tag": "MainCamera", "Camera": {}, "GravityCameraCfg": {}})");
    Step();
    InputFeed::Acceleration({0, 1, 0});
    // The reading changes once. The view tilts by about 2 degrees and then returns to straight
    // ahead, so the turn follows the change of the reading and not the posture.
    RunFor(0.2);
    EXPECT_NEAR(tilting->transform().GetEulerAngles().x, 1.9, 0.2);
    RunFor(3);
    EXPECT_THAT(tilting->transform().GetForward(), IsNear(0, 0, 1));
}

}  // namespace
