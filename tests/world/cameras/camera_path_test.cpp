/*
 * Covers positions along curves, cameras that travel or glide to a place, and the geometry of
 * split views and the near plane. The curve checks use points whose segment lengths are whole
 * numbers, so the expected positions can be worked out by hand. The travelling cameras are started
 * from Lua and then given a few seconds of frames to arrive.
 */
#include "camera_test.h"
#include "platform/render/screen.h"
#include "world/cameras/curve/bezier_curve.h"
#include "world/cameras/curve/curve_math.h"
#include "world/cameras/helpers/camera_near_plane.h"

using namespace engine;

namespace {

using CameraPathTest = CameraTest;

TEST_F(CameraPathTest, CurvesAreWalkedByLengthClosingSegmentIncluded) {
    const auto curve = GameObject::Create()->AddComponent<BezierCurve>();
    // Without points the curve gives the origin, and with a single one it gives that point.
    EXPECT_THAT(curve->GetPointAt(0.5F).position, IsNear(0, 0, 0));
    const auto first = curve->AddPointAt({0, 1, 0}, true);
    EXPECT_THAT(curve->GetPointAt(0.5F).position, IsNear(0, 1, 0));

    const auto second = curve->AddPointAt({3, 1, 0}, true);
    EXPECT_EQ(curve->AddPointAt({3, 1, 4}, true)->GetName(), "Point_02");
    // The segments are 3 and 4 long. A way of 5 out of 7 is therefore 2 into the second one.
    EXPECT_THAT(curve->GetPointAt(5.0F / 7).position, IsNear(3, 1, 2));
    curve->SetClosed(true);
    // The closing segment is 5 long, for 12 in all; 9.5 lies 2.5 into it, which is its middle.
    EXPECT_THAT(curve->GetPointAt(9.5F / 12).position, IsNear(1.5F, 1, 2));

    first->SetHandle1({0, -4, 0});  // mirrored into the handle that faces the second point
    // Only one handle is set between the two points, so the segment is quadratic with its control
    // at (0, 5, 0). Halfway the weights are 0.25, 0.5 and 0.25: x is 0.75 and y is 0.25 + 2.5 +
    // 0.25 = 3.
    EXPECT_THAT(BezierCurve::GetPoint(first, second, 0.5F).position, IsNear(0.75F, 3, 0));

    const Vector3 chain[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 6, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
    // Seven points make two cubics that share the fourth, so 0.5 falls exactly on it. A value
    // above 1 is held at the end.
    EXPECT_THAT(CurveMath::CubicChain(chain, 0.5F), IsNear(3, 6, 0));
    EXPECT_THAT(CurveMath::CubicChain(chain, 2), IsNear(6, 0, 0));
    // The outer points only guide, which leaves four spans: 0.375 is 1.5 spans, the middle of the
    // one from (2, 0, 0) to (3, 6, 0), where y is 9/16 of 6.
    EXPECT_THAT(CurveMath::CatmullRomChain(chain, 0.375F), IsNear(2.5F, 3.375F, 0));
}

TEST_F(CameraPathTest, TheBezierCameraTravelsAnAuthoredCurve) {
    Make(R"({"name": "Path", "BezierCurve": {"points": ["./A", "./B"]}, "BezierCamera": {"_curve": "."}, "children": [
        {"name": "A", "position": [0, 2, 0], "BezierPoint": {}},
        {"name": "B", "position": [10, 2, 0], "BezierPoint": {"_direction": [0, 90, 0]}}]})");
    Step();
    // The camera is put at the start of the curve before any move is asked for.
    EXPECT_THAT(CameraPosition(), IsNear(0, 2, 0));
    RunLua("GameObject.Find('Path'):GetComponent(typeof(BezierCamera)):MoveTo(1)");
    RunFor(2);
    EXPECT_NEAR(CameraPosition().x, 7.6, 0.2);
    RunFor(1);
    EXPECT_THAT(CameraPosition(), IsWithin(Vector3(10, 2, 0), 0.02F));
    // The camera ends up with the direction authored at B, a yaw of 90.
    EXPECT_NEAR(camera->transform().GetEulerAngles().y, 90, 0.2);
}

TEST_F(CameraPathTest, AGlideMayStartTheNextOneAndDragsAreReported) {
    Make(R"({"name": "Glider", "LerpMoveCamera": {"m_fSpeed": 0.1}})");
    // The callback starts a second glide while the first is being finished, and that one must not
    // be lost. The count keeps it from starting a third, and arrivals and dragged are globals so
    // that the later check can see them.
    RunLua(R"(
        local glider = GameObject.Find("Glider"):GetComponent(typeof(LerpMoveCamera))
        arrivals = 0
        glider.OnMoveFinished = function()
            arrivals = arrivals + 1
            if arrivals == 1 then glider:MoveTo(Vector3.New(0, 5, 5), Quaternion.Euler(0, 0, 0)) end
        end
        glider.OnPanFinished = function(drag) dragged = drag.x end
        glider:MoveTo(Vector3.New(10, 0, 0), Quaternion.Euler(0, 90, 0))
    )");
    RunFor(5);
    Drag({100, 100}, {300, 100});
    RunLua("check(arrivals, 2) check(dragged, 200)");
    EXPECT_THAT(CameraPosition(), IsWithin(Vector3(0, 5, 5), 0.01F));
}

TEST_F(CameraPathTest, ASplitCameraIsCentredOnAWideScreenAndPointsBehindReachTheNearPlane) {
    Screen::SetResolution(2100, 900);
    const Rect viewport = Make(R"({"Camera": {}, "AdjustSplitCamera": {}})")->GetComponent<Camera>()->rect;
    // The margin is half of what the width leaves free: (1 - 0.762) / 2 = 0.119.
    EXPECT_THAT(Vector2(viewport.x, viewport.width), IsNear(0.119F, 0.762F));

    const CameraNearPlane plane(*camera);
    // A point behind the camera keeps x and y and is moved forward onto the near plane, at 0.3;
    // one in front of it gives no result.
    EXPECT_THAT(plane.ProjectPoint({1, 2, -5}), testing::Optional(IsNear(1, 2, 0.3F)));
    EXPECT_FALSE(plane.ProjectPoint({1, 2, 5}));
}

}  // namespace
