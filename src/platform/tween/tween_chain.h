#pragma once

#include <deque>

#include "platform/tween/tween.h"

namespace engine {

/// Plays tweens one after another, once, on its own clock. One that is stopped or loses its target is skipped.
class TweenChain : public Tween {
public:
    TweenChain() : Tween({}, 0) {}

    /// Throws for none, for a tween that is in a chain already, and for a chain that holds this one.
    TweenChain& Append(std::shared_ptr<Tween> tween);

private:
    double Play(double seconds) override;
    void SkipToEnd() override;
    void Release() override;
    bool Holds(const Tween& tween) const;

    std::deque<std::shared_ptr<Tween>> m_Waiting;
};

}  // namespace engine
