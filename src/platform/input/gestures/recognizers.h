#pragma once

#include "platform/input/gestures/gesture_dispatcher.h"

namespace engine {

/// One finger, down and up again soon and near the same place.
class TapRecognizer : public GestureRecognizerBase {
public:
    explicit TapRecognizer(float maxDuration = 0.5F, float maxMovementCm = 1)
        : maxDuration(maxDuration), maxMovementCm(maxMovementCm) {}

    float maxDuration;
    float maxMovementCm;

private:
    void OnEnded(bool isCanceled) override;
};

/// Fingers that drag. Recognised once they have gone far enough and then at every move; completed when they lift.
class PanRecognizer : public GestureRecognizerBase {
public:
    explicit PanRecognizer(float minDistanceCm = 0.5F) : minDistanceCm(minDistanceCm) {}

    /// The move that is being reported.
    Vector2 GetDelta() const { return m_Delta; }
    Vector2 GetStartPoint() const { return startTouchLocation(); }
    Vector2 GetEndPoint() const { return touchLocation(); }

    float minDistanceCm;
    int minTouches = 1;

private:
    void OnMoved(Vector2 delta) override;
    void OnEnded(bool) override { CompleteIfRecognized(); }

    Vector2 m_Delta;
};

/// Fingers that stay near one place for a while. Recognised once; completed when they lift.
class LongPressRecognizer : public GestureRecognizerBase {
public:
    static constexpr int kAnyTouchCount = -1;

    explicit LongPressRecognizer(float minDuration = 0.5F, float maxMovementCm = 1, int touchCount = kAnyTouchCount)
        : minDuration(minDuration), maxMovementCm(maxMovementCm), touchCount(touchCount) {}

    float minDuration;
    float maxMovementCm;
    int touchCount;

private:
    void OnHeld() override;
    void OnEnded(bool) override { CompleteIfRecognized(); }
};

/// A finger that came down in an area. Recognised at once and at every move; completed when it lifts.
class TouchPadRecognizer : public GestureRecognizerBase {
public:
    explicit TouchPadRecognizer(Rect area) { boundary = area; }

private:
    void OnBegan() override { Recognize(); }
    void OnMoved(Vector2) override { Recognize(); }
    void OnEnded(bool) override { CompleteIfRecognized(); }
};

/// Tells when a touch enters an area (`Recognized`) and when it exits, by lifting or by leaving (`Completed`).
class AnyTouchRecognizer : public GestureRecognizerBase {
public:
    /// None: the whole screen.
    explicit AnyTouchRecognizer(std::optional<Rect> area = std::nullopt) : m_Area(area) {}

private:
    void OnBegan() override { CheckArea(); }
    void OnMoved(Vector2) override { CheckArea(); }
    void OnEnded(bool) override { CompleteIfRecognized(); }
    void CheckArea();

    std::optional<Rect> m_Area;
};

}  // namespace engine
