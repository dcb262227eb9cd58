/*
 * Turns its object 100 degrees per second of game time, working from its own stored angles and
 * wrapping y at 360.
 */
#include "platform/scene/common.h"

namespace {

constexpr float kDegreesPerSecond = 100;

/// Spins its object about the vertical axis.
class Rotate : public Component {
    void OnFirstFrame() override { angle = transform().GetEulerAngles(); }

    void OnFrame() override {
        angle.y = Mathf::Repeat(angle.y + kDegreesPerSecond * Time::GetDeltaTime(), 360);
        transform().SetEulerAngles(angle);
    }

    Vector3 angle;
};

const RegisterComponent<Rotate> kRotateType("Rotate");

}  // namespace
