/*
 * Moves the character from start to end by the share of the duration that has passed, bent by an
 * exponent.
 */
#include "presentation/timeline/actor/move_command.h"

void MoveCommand::Describe(Fields<MoveCommand>& fields) {
    fields.Include<OrvoCmtBase>()
        .Add("IsMoveTarget", &MoveCommand::IsMoveTarget)
        .Add("Acceleration", &MoveCommand::Acceleration);
}

void MoveCommand::OnInit() {
    StartFromHere();
    m_kEndPos = m_kStartPos;
}

void MoveCommand::OnStep(float) {
    if (m_fCurTime >= GetDuration()) return Arrive();
    const float elapsed = m_fCurTime / GetDuration();
    // With Acceleration 2, half of the time covers 0.5 * 0.5 = 0.25 of the way, a slow start.
    const float progress = Acceleration == 0 ? elapsed : std::pow(elapsed, Acceleration);
    MoveActor().SetActorPosition(Vector3::Lerp(m_kStartPos, m_kEndPos, progress));
}
