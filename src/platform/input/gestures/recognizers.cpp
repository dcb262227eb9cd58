/*
 * Decides from the base class's hooks and measurements when a gesture is recognised or completed.
 */
#include "platform/input/gestures/recognizers.h"

namespace engine {

void TapRecognizer::OnEnded(bool isCanceled) {
    // All fingers are up by now and the current count is 0, so the highest count is tested.
    if (isCanceled || GetMostFingers() > 1) return;
    if (GetSecondsDown() <= maxDuration && GetTravelCm() <= maxMovementCm) Recognize();
}

void PanRecognizer::OnMoved(Vector2 delta) {
    if (GetFingerCount() < minTouches) return;
    // The distance matters only until the first recognition; later moves are reported however
    // small.
    if (!IsRecognized() && GetTravelCm() < minDistanceCm) return;
    m_Delta = delta;
    Recognize();
}

void LongPressRecognizer::OnHeld() {
    if (IsRecognized() || GetSecondsDown() < minDuration || GetTravelCm() > maxMovementCm) return;
    // A wrong finger count only postpones recognition: a later frame with the right count can
    // still succeed.
    if (touchCount == kAnyTouchCount || touchCount == GetFingerCount()) Recognize();
}

void AnyTouchRecognizer::CheckArea() {
    if (m_Area && !m_Area->Contains(touchLocation())) {
        // Coming back into the area with the same touch recognises again.
        CompleteIfRecognized();
    } else if (!IsRecognized()) {
        Recognize();
    }
}

}  // namespace engine
