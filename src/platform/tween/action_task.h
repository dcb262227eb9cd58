#pragma once

#include "platform/tween/tween.h"

namespace engine {

/// Calls an action after a wait; with loops, after each of them.
class ActionTask : public Tween {
public:
    ActionTask(TweenTarget owner, float wait, std::function<void()> action)
        : Tween(std::move(owner), wait), m_Action(std::move(action)) {}

private:
    void OnPlayEnded() override {
        const auto action = m_Action;  // it may stop the task
        if (action) action();
    }
    void Release() override { m_Action = nullptr; }

    std::function<void()> m_Action;
};

}  // namespace engine
