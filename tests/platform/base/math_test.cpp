#include "support/engine/math_matchers.h"

namespace engine {
namespace {

TEST(Quaternion, FollowsTheAxisConventions) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsNear(1, 0, 0));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), IsNear(0, -1, 0));
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), IsNear(1, 0, 0));
    EXPECT_THAT(Quaternion::LookRotation({1, -1, 0}).EulerAngles(), IsNear(45, 90, 0));
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(), IsNear(0, -1, 0));
    EXPECT_THAT(Quaternion(0, 0, 0, 0) * Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsNear(1, 0, 0));
}

TEST(Quaternion, AnglesReadBackWithinOneTurn) {
    EXPECT_THAT(Quaternion::Euler(-10, 200, 370).EulerAngles(), IsNear(350, 200, 10));
    EXPECT_THAT(Quaternion::Euler(90, 50, 20).EulerAngles(), IsNear(90, 30, 0));
    EXPECT_THAT(Quaternion::Euler(-90, 50, 20).EulerAngles(), IsNear(270, 70, 0));
}

TEST(Quaternion, EulerTurnsAboutUpThenRightThenForward) {
    const Vector3 angles[] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 200, -30}, {-90, 15, 370}, {123, -456, 789}};
    for (const Vector3 a : angles) {
        const Quaternion byAxes = Quaternion::AngleAxis(a.y, Vector3::Up()) *
                                  Quaternion::AngleAxis(a.x, Vector3::Right()) *
                                  Quaternion::AngleAxis(a.z, Vector3::Forward());
        const Quaternion euler = Quaternion::Euler(a);
        for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
            EXPECT_THAT(euler * axis, IsWithin(byAxes * axis, 1e-5F)) << a.x << ", " << a.y << ", " << a.z;
    }
}

TEST(Interpolation, TakesTheShortestArcAndClamps) {
    const Quaternion from = Quaternion::Euler(0, 340, 0);
    const Quaternion to = Quaternion::Euler(0, 40, 0);
    EXPECT_THAT(Quaternion::Lerp(from, to, 0.5F).EulerAngles(), IsNear(0, 10, 0));
    EXPECT_THAT(Quaternion::Slerp(from, to, 7).EulerAngles(), IsNear(0, 40, 0));
    EXPECT_THAT(Quaternion::RotateTowards(from, to, 15).EulerAngles(), IsNear(0, 355, 0));
    EXPECT_THAT(Vector3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5F), IsNear(1.4142F, 0, 1.4142F));
}

TEST(Mathf, SmoothDampArrivesWithoutOvershootAndSurvivesNoTime) {
    float velocity = 0;
    float value = Mathf::SmoothDamp(0, 10, velocity, 0.2F, Mathf::kInfinity, 0);
    EXPECT_EQ(value, 0);
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.2F, Mathf::kInfinity, 1 / 60.0F);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Mathf, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(Mathf::RoundToInt(2.5F), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5F), 4);
    EXPECT_EQ(Mathf::FloorToInt(1e20F), INT32_MAX);
    EXPECT_EQ(Mathf::CeilToInt(NAN), 0);
}

TEST(Matrix4x4, ScalesThenRotatesThenMoves) {
    const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
    EXPECT_THAT(matrix.MultiplyPoint({0, 0, 1}), IsNear(3, 2, 3));
    EXPECT_THAT(matrix.Inverse().MultiplyPoint({3, 2, 3}), IsNear(0, 0, 1));
    EXPECT_THAT(Bounds({}, {2, 2, 2}).Transformed(matrix).extents, IsNear(2, 1, 1));
}

TEST(AnimationCurve, InterpolatesAndWraps) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5F), 2.5F);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 10);
    curve.postWrapMode = CurveWrap::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5F), 7.5F);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25F), 0.15625F);
}

TEST(Color, ParsesHexAndNames) {
    EXPECT_EQ(Color32(*Color::Parse("#ff001080")), Color32(255, 0, 16, 128));
    EXPECT_EQ(Color::Parse("Red"), Color::Red());
    for (auto bad : {"", "#", "#12345", "#gg0000", "reddish"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace engine
