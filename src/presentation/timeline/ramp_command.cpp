/*
 * Turns a command's clock into weights for a rise, a middle and a fall. With 4 seconds and 1 for
 * each outer phase, a clock of 0.5 gives 0.5, 2 gives 1 and 3.5 gives 0.5 again.
 */
#include "presentation/timeline/ramp_command.h"

void RampCommand::Describe(Fields<RampCommand>& fields) {
    fields.Include<OrvoCmtBase>().Add("FirstTime", &RampCommand::FirstTime).Add("ThirdTime", &RampCommand::ThirdTime);
}

std::optional<float> RampCommand::RampWeight() const {
    // Tested first, so the rise wins where the outer phases overlap.
    if (FirstTime != 0 && m_fCurTime <= FirstTime) return m_fCurTime / FirstTime;
    if (MiddleProgress()) return 1;
    if (ThirdTime != 0 && m_fCurTime > ThirdBegin()) return FallingWeight();
    return std::nullopt;
}

float RampCommand::TurnWeight() const {
    // A ThirdTime of 0 is handled apart, as FallingWeight divides by it.
    if (m_fCurTime >= ThirdBegin()) return ThirdTime == 0 ? 1 : FallingWeight();
    return m_fCurTime >= FirstTime ? 1 : m_fCurTime / FirstTime;
}

std::optional<float> RampCommand::MiddleProgress() const {
    if (m_fCurTime <= FirstTime || m_fCurTime >= ThirdBegin()) return std::nullopt;
    return Mathf::InverseLerp(FirstTime, ThirdBegin(), m_fCurTime);
}
