#pragma once

#include "presentation/timeline/orvo_cmt_base.h"

/// Takes a character along a straight line. It always arrives, even when the command is cut short or never plays.
class MoveCommand : public OrvoCmtBase {
public:
    static void Describe(Fields<MoveCommand>& fields);

protected:
    /// Both ends are where the character stands as the run starts.
    void OnInit() override;
    void StartFromHere() { m_kStartPos = MoveActor().GetActorPosition(); }

    Vector3 m_kEndPos;

private:
    OrvoActorCtrl& MoveActor() const { return Character(IsMoveTarget); }

    void OnStep(float deltaTime) override;
    void OnStop(bool) override { Arrive(); }
    void OnMissed() override { Arrive(); }
    void Arrive() { MoveActor().SetActorPosition(m_kEndPos); }

    bool IsMoveTarget = false;
    float Acceleration = 0;  // the exponent of the progress; 0 is even
    Vector3 m_kStartPos;
};
