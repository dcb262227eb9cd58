/*
 * Places small helper components in a scene with the fixture's main camera and checks, after some
 * frames, where they have moved or turned their object, or what they have drawn. Directions are
 * compared as angles with a tolerance, since the helpers work frame by frame. The preview test
 * also follows a render texture as it is handed from one camera to the next.
 */
#include "camera_test.h"
#include "platform/render/graphics.h"
#include "platform/ui/graphics/raw_image.h"
#include "world/cameras/helpers/camera_preview.h"
#include "world/cameras/helpers/camera_rotate.h"
#include "world/cameras/helpers/look_at_camera.h"

using namespace engine;

namespace {

using CameraHelpersTest = CameraTest;

TEST_F(CameraHelpersTest, AnObjectCirclesItsTargetFacingItAtTwoDegreesASecond) {
    const Ref<GameObject> target = Make(R"({"name": "Target", "position": [0, 1, 20]})");
    const Ref<GameObject> orbiter = Make(R"({"name": "Orbiter", "position": [10, 1, 20]})");
    orbiter->AddComponent<CameraRotate>()->target = target;
    RunFor(5);

    const Vector3 fromTarget = orbiter->transform().GetPosition() - target->transform().GetPosition();
    EXPECT_NEAR(fromTarget.Magnitude(), 10, 0.01);
    // The orbit starts exactly to the right of the target, so the angle to Right is the way
    // travelled: 5 seconds at 2 degrees make 10.
    EXPECT_NEAR(Vector3::Angle(fromTarget, Vector3::Right()), 10, 0.2);
    EXPECT_LT(Vector3::Angle(orbiter->transform().GetForward(), -fromTarget), 0.5);

    // The target jumps away, and a single frame must be enough to face it again.
    target->transform().SetPosition({0, 1, 30});
    Step();
    EXPECT_LT(Vector3::Angle(orbiter->transform().GetForward(),
                             target->transform().GetPosition() - orbiter->transform().GetPosition()),
              0.5);
}

TEST_F(CameraHelpersTest, ASignFacesTheModulesCameraWhereverItGoes) {
    const Ref<GameObject> sign = Make(R"({"name": "Sign", "position": [3, 0, 10]})");
    sign->AddComponent<LookAtCamera>();
    // The second eye position is to the left, above and nearer, so the sign has to turn on more
    // than one axis.
    for (const Vector3 eye : {Vector3(0, 0, 0), Vector3(-8, 5, 2)}) {
        module->SetPos(eye);
        RunFor(0.1);
        const Vector3 toCamera = CameraPosition() - sign->transform().GetPosition();
        EXPECT_LT(Vector3::Angle(sign->transform().GetForward(), toCamera), 0.5) << eye.x;
    }
}

TEST_F(CameraHelpersTest, APreviewShowsItsCameraInItsImage) {
    const Ref<GameObject> screen = Make(R"({"name": "Preview", "RawImage": {}})");
    const auto preview = screen->AddComponent<CameraPreview>();
    // Clearing the camera before one was ever set must be harmless.
    preview->SetCamera(nullptr);
    const auto red =
        Make(R"({"name": "Red", "Camera": {"clearFlags": "SolidColor", "backgroundColor": "#ff0000", "depth": 5}})");
    preview->SetCamera(red->GetComponent<Camera>());
    Step();

    const Ref<RenderTexture> texture = red->GetComponent<Camera>()->targetTexture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(screen->GetComponent<RawImage>()->GetTexture(), texture);
    EXPECT_EQ(texture->GetWidth(), 1920);
    const Bitmap picture = Graphics::Capture(texture);
    // Samples the middle of the picture, where only the red background can be.
    EXPECT_EQ(picture.At(960, 540).r, 255);
    EXPECT_EQ(picture.At(960, 540).g, 0);

    const auto blue = Make(R"({"name": "Blue", "Camera": {"clearFlags": "SolidColor", "backgroundColor": "#0000ff"}})");
    // The texture stays the same and changes hands within this call: the new camera gets it, the
    // former one has its target cleared.
    preview->SetCamera(blue->GetComponent<Camera>());
    EXPECT_EQ(blue->GetComponent<Camera>()->targetTexture, texture);
    EXPECT_FALSE(red->GetComponent<Camera>()->targetTexture) << "the camera before draws on the screen again";
    EXPECT_EQ(Graphics::Capture(texture).At(960, 540).b, 255);
}

}  // namespace
