#pragma once

#include "presentation/timeline/orvo_cmt_base.h"

/// A command in three phases: `FirstTime` seconds, a middle, and `ThirdTime` seconds.
class RampCommand : public OrvoCmtBase {
public:
    static void Describe(Fields<RampCommand>& fields);

    float FirstTime = 0;
    float ThirdTime = 0;

protected:
    /// The goal's share, which rises in the first phase and falls in the third. None when the value is to be left
    /// alone.
    std::optional<float> RampWeight() const;
    /// The same for rotations. It always has a value, and the third phase wins where the two overlap.
    float TurnWeight() const;
    /// From 0 to 1 across the middle phase; none outside it.
    std::optional<float> MiddleProgress() const;

private:
    float ThirdBegin() const { return GetDuration() - ThirdTime; }
    float FallingWeight() const { return 1 - Mathf::Clamp01((m_fCurTime - ThirdBegin()) / ThirdTime); }
};
