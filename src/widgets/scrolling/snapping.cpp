/*
 * Holds the steps of a snap as functions without state: find the child nearest to the anchor, keep
 * the part of its offset along the snap axes, and move the content by one step. ScrollViewLayout
 * runs them in this order in each frame of a snap.
 */
#include "widgets/scrolling/snapping.h"

EnumNames NamesOf(LerpType) {
    return {{"Horizontal", LerpType::Horizontal}, {"Vertical", LerpType::Vertical}, {"Grid", LerpType::Grid}};
}

namespace Snapping {
namespace {

// In the content's units. Closer than this, rounding could keep it trembling for ever.
constexpr float kArrived = 0.01F;

}  // namespace

Nearest FindNearestChild(const Transform& content, Vector3 anchor) {
    Nearest nearest;
    float shortest = Mathf::kInfinity;
    for (int index = 0; index < content.GetChildCount(); ++index) {
        const Vector3 offset = anchor - content.GetChild(index).GetPosition();
        // Squared lengths have the same order as the lengths, so no root is needed.
        if (offset.SqrMagnitude() < shortest) {
            shortest = offset.SqrMagnitude();
            nearest = {index, offset};
        }
    }
    return nearest;
}

Vector3 Along(LerpType axes, Vector3 offset) {
    if (axes == LerpType::Horizontal) offset.y = 0;
    if (axes == LerpType::Vertical) offset.x = 0;
    return offset;
}

float Step(Transform& content, Vector3 offset, float smoothTime) {
    // Measured in the content's units, so the limit holds at any canvas scale. At a scale of 0.01,
    // a world offset of 0.00005 is 0.005 here and counts as arrived.
    if (content.InverseTransformVector(offset).Magnitude() < kArrived) return 0;
    const Vector3 position = content.GetPosition();
    Vector3 velocity;
    content.SetPosition(
        Vector3::SmoothDamp(position, position + offset, velocity, smoothTime, Mathf::kInfinity, Time::GetDeltaTime()));
    return velocity.Magnitude();
}

}  // namespace Snapping
