/*
 * Works out where a move ends, relative to the actor or the target, and leaves the motion itself
 * to MoveCommand. The end is computed once in OnInit and does not follow characters that move
 * later. The second command differs only in taking its start anew when it plays.
 */
#include "presentation/timeline/actor/move_command.h"

namespace {

enum class MovePosType { SELF, TARGET, FORMATION, TARGET_FRONT };

EnumNames NamesOf(MovePosType) {
    using enum MovePosType;
    return {{"SELF", SELF}, {"TARGET", TARGET}, {"FORMATION", FORMATION}, {"TARGET_FRONT", TARGET_FRONT}};
}

/// Moves a character from where it stood as the run started, to a point that is fixed then too.
class OrvoCmtMove : public MoveCommand {
public:
    static void Describe(Fields<OrvoCmtMove>& fields) {
        fields.Include<MoveCommand>()
            .Add("PosType", &OrvoCmtMove::PosType)
            .Add("TargetRootType", &OrvoCmtMove::TargetRootType)
            .Add("OffsetPos", &OrvoCmtMove::OffsetPos);
    }

private:
    void OnInit() override {
        // Comes first, because it sets both ends to the present position, and FindEnd falls back
        // on that end for a place it does not know.
        MoveCommand::OnInit();
        m_kEndPos = FindEnd();
    }

    Vector3 FindEnd() const {
        switch (PosType) {
            case MovePosType::SELF: return Beside(Actor(), Actor().transform().GetRotation());
            case MovePosType::TARGET: return Beside(Target(), LookFromTargetToActor());
            case MovePosType::FORMATION: return CenterOf(Target()) + OffsetForSide();
            case MovePosType::TARGET_FRONT: return Beside(Target(), Target().transform().GetRotation());
        }
        return m_kEndPos;
    }

    // The offset is turned by `frame` before it is added, so it is measured along the directions
    // of that frame and not along the world's axes.
    Vector3 Beside(OrvoActorCtrl& character, Quaternion frame) const {
        return character.GetNodePosition(TargetRootType) + frame * OffsetPos;
    }

    Quaternion LookFromTargetToActor() const {
        return Quaternion::LookRotation(Actor().GetActorPosition() - Target().GetActorPosition());
    }

    Vector3 OffsetForSide() const {
        // The other side gets the offset turned half round the vertical axis: (1, 0, 2) becomes
        // (-1, 0, -2), and the height stays.
        return IsOnPlayerSide() ? OffsetPos : Vector3(-OffsetPos.x, OffsetPos.y, -OffsetPos.z);
    }

    MovePosType PosType = MovePosType::TARGET;
    RootType TargetRootType = RootType::ROOT;
    Vector3 OffsetPos;
};

/// The same move, from wherever earlier commands have left the character.
class OrvoCmtMoveCurrent : public OrvoCmtMove {
    // Replaces only the start; the end is still the one fixed in OnInit, so the line now runs from
    // the present position to that point.
    void OnPlay() override { StartFromHere(); }
};

const RegisterComponent<OrvoCmtMove> kMoveType("OrvoCmtMove");
const RegisterComponent<OrvoCmtMoveCurrent> kMoveCurrentType("OrvoCmtMoveCurrent");

}  // namespace
