#pragma once

#include <optional>
#include <span>

#include "platform/base/math/rect.h"
#include "platform/base/signal.h"
#include "platform/input/touch.h"
#include "platform/scene/game_object.h"

namespace engine {

/// Follows the fingers that come down inside its boundary, from the first down to the last up, and reports one kind
/// of gesture. Make one with `std::make_shared` and add it to the `GestureDispatcher`. Places are screen pixels.
class GestureRecognizerBase {
public:
    virtual ~GestureRecognizerBase() = default;

    /// The middle of the fingers, and where the first of them came down.
    Vector2 touchLocation() const { return m_Location; }
    Vector2 startTouchLocation() const { return m_StartLocation; }

    /// Hits of the raycaster on an object of that name give no `isOnUI_Obj`.
    static void AddExcludeUIModuleList(const std::string& moduleName);
    static std::vector<std::string> excludeUIModuleList;

    Signal<> Recognized;
    Signal<> Completed;  // only after `Recognized`; a tap has none

    std::optional<Rect> boundary;        // none: the whole screen
    bool MoveIsCheckStationary = false;  // a resting finger counts as moving
    bool isOnUI = false;                 // the gesture began over a UI element
    Ref<GameObject> isOnUI_Obj;          // the selected element, else the one at the screen's bottom left corner

protected:
    /// The first finger is down.
    virtual void OnBegan() {}
    virtual void OnMoved(Vector2 /*delta*/) {}
    /// Every frame in which a finger stays down.
    virtual void OnHeld() {}
    /// The last finger is up.
    virtual void OnEnded(bool /*isCanceled*/) {}

    /// Both do nothing once a listener has removed the recogniser.
    void Recognize();
    void CompleteIfRecognized();
    bool IsRecognized() const { return m_IsRecognized; }

    int GetFingerCount() const { return static_cast<int>(m_Fingers.size()); }
    /// The most that were down at once.
    int GetMostFingers() const { return m_MostFingers; }
    float GetSecondsDown() const;
    /// The farthest that the fingers have been from their start.
    float GetTravelCm() const;

private:
    friend class GestureDispatcher;

    void Process(std::span<const Touch> touches);
    void Track(const Touch& touch, std::span<const Touch> touches);
    void Follow(std::span<const Touch> touches);
    void TestUi(std::span<const Touch> touches);
    /// Forgets the gesture under way, silently.
    void Reset();

    std::vector<int> m_Fingers;
    Vector2 m_StartLocation;
    Vector2 m_Location;
    Vector2 m_Offset;  // the sum of the moves, which fingers that come and go do not disturb
    float m_Travel = 0;
    double m_StartTime = 0;
    int m_MostFingers = 0;
    bool m_IsRecognized = false;
    bool m_IsRegistered = false;
};

}  // namespace engine
