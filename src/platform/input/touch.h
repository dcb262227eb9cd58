#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

inline EnumNames NamesOf(TouchPhase) {
    using enum TouchPhase;
    return {{"Began", Began}, {"Moved", Moved}, {"Stationary", Stationary}, {"Ended", Ended}, {"Canceled", Canceled}};
}

/// One finger in one frame, in screen pixels from the bottom left. A touch never begins and ends in the same frame.
struct Touch {
    int fingerId = 0;  // the lowest number that was free when it began
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;  // since the frame before
    bool isMouse = false;   // made by the mouse's left button

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
