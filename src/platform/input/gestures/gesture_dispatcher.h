#pragma once

#include <memory>

#include "platform/input/gestures/gesture_recognizer_base.h"

namespace engine {

/// Hands each frame's touches to all the recognisers; none excludes another. Reach it as `Single<GestureDispatcher>()`.
class GestureDispatcher {
public:
    GestureDispatcher();

    /// The caller keeps the recogniser: dropping it removes it too. Adding twice, and none, change nothing.
    void Add(const std::shared_ptr<GestureRecognizerBase>& recognizer);
    /// Its gesture under way ends without an event.
    void Remove(const std::shared_ptr<GestureRecognizerBase>& recognizer);

    bool IsEnabled() const { return m_IsEnabled; }
    /// Switching it off cancels the gestures under way, so that a joystick does not stay pushed.
    void SetEnabled(bool enabled) { m_IsEnabled = enabled; }

private:
    void Dispatch();

    std::vector<std::weak_ptr<GestureRecognizerBase>> m_Recognizers;
    bool m_IsEnabled = true;
    ScopedConnection m_Step;
};

}  // namespace engine
