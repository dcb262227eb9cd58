/*
 * Moves its object along a spline at constant speed, while an endless routine appends random
 * control points to that spline.
 */
#include "platform/scene/common.h"
#include "services/demos/demo_spline.h"

namespace {

constexpr float kSpeed = 15;
// At kSpeed the object covers 15 * 1.6 = 24 units of path between two new points.
constexpr float kSecondsPerPoint = 1.6F;

/// Flies along a spline that keeps growing, and logs the speed that it really has.
class SphereBehaviour : public Component {
    void OnFirstFrame() override { StartRoutine(AddPoints()); }

    void OnFrame() override {
        const float deltaTime = Time::GetDeltaTime();
        // The division below needs a positive time; a skipped frame leaves oldPos as it was.
        if (deltaTime <= 0) return;
        const Vector3 position = m_Spline.UpdateCurveAtSpeed(deltaTime, kSpeed);
        transform().SetPosition(position);
        Log::Info("speed is  {0}", Vector3::Distance(std::exchange(oldPos, position), position) / deltaTime);
    }

    Routine AddPoints() {
        while (true) {
            co_await WaitForSeconds(kSecondsPerPoint);
            m_Spline.AddVector(RandomControlPoint(true));
        }
    }

    Kurvz::CatmullRomSpline m_Spline = RandomSpline(true);
    Vector3 oldPos;
};

const RegisterComponent<SphereBehaviour> kSphereBehaviourType("SphereBehaviour");

}  // namespace
