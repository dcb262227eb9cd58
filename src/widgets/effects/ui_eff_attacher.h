#pragma once

#include "widgets/effects/effect_copies.h"

/// Puts a copy of one effect under each of its parents, or under its own object when it has none.
class UIEffAttacher : public Component, public EffectCopies {
public:
    static void Describe(Fields<UIEffAttacher>& fields);

    void OnCreate() override;
    /// Always makes new copies; earlier ones stay where they are.
    void Refill();

    void Play(unsigned idx) { SetPlaying(idx, true); }
    void Stop(unsigned idx) { SetPlaying(idx, false); }
    void PlayAll() { SetAllPlaying(true); }
    void StopAll() { SetAllPlaying(false); }
    /// Plays all half a second later; for controls that content wires up.
    void FrcePlay();
};
