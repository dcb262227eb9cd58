#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

namespace engine {

/// A set of keys or buttons, with the changes of this frame.
class ButtonStates {
public:
    void BeginFrame();
    void Set(int button, bool isDown);
    void ReleaseAll();

    bool IsHeld(int button) const { return m_Held.contains(button); }
    bool WentDown(int button) const { return m_WentDown.contains(button); }
    bool WentUp(int button) const { return m_WentUp.contains(button); }

private:
    std::set<int> m_Held;
    std::set<int> m_WentDown;
    std::set<int> m_WentUp;
};

/// What stands behind `Input` and `InputFeed`: the readings of this frame and the changes that wait for the next.
class InputState {
public:
    /// Applies one change. False means that it must wait for the next frame, and all later ones with it.
    using Change = std::function<bool(InputState&)>;

    static constexpr std::int64_t kMouseSource = INT64_MIN;

    InputState();

    void Enqueue(Change change) { m_Pending.push_back(std::move(change)); }

    /// These answer as a `Change` does.
    bool BeginTouch(std::int64_t source, Vector2 position);
    bool MoveTouch(std::int64_t source, Vector2 position);
    bool EndTouch(std::int64_t source, Vector2 position, TouchPhase phase);
    bool ReleaseAll();

    std::vector<Touch> touches;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;
    bool isMousePresent = false;
    ButtonStates mouseButtons;
    ButtonStates keys;
    std::deque<KeyEvent> keyEvents;
    std::string composition;
    Vector3 acceleration;
    std::map<std::string, float, std::less<>> virtualAxes;

private:
    static constexpr int kNoFinger = -1;

    void BeginFrame();
    Touch* FindTouch(std::int64_t source);
    int FreeFingerId() const;
    void AgeTouches();
    void PlaceTouch(Touch& touch, Vector2 position);

    std::deque<Change> m_Pending;
    std::map<int, std::int64_t> m_SourceOfFinger;
    int m_PrimaryFinger = kNoFinger;  // the one that stands for the mouse
    SdlInput m_Devices;
    ScopedConnection m_Step;
};

}  // namespace engine
