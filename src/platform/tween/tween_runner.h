#pragma once

#include <vector>

#include "platform/base/signal.h"
#include "platform/tween/tween.h"

namespace engine {

/// Keeps the running tweens and steps them once a frame, oldest first.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();

    void Add(std::shared_ptr<Tween> tween) { m_Tweens.push_back(std::move(tween)); }
    /// A snapshot of the running tweens on a target; for a scene object, those on its components too.
    std::vector<std::shared_ptr<Tween>> FindAll(const TweenTarget& target) const;

private:
    void Step();

    std::vector<std::shared_ptr<Tween>> m_Tweens;
    ScopedConnection m_Step;
};

}  // namespace engine
