// What the own player reports of the trigger areas that it walks through.
#include "world/characters/movement/player_move_controller.h"

using namespace engine;

namespace {

// Areas are told apart by their parents' names.
constexpr std::string_view kEventRoot = "EventRootNode";
constexpr std::string_view kObjectRoot = "PF_root";

bool HangsUnder(const Collider& area, std::string_view parentName) {
    const Ref<Transform> parent = area.transform().GetParent();
    return parent && parent->GetName() == parentName;
}

}  // namespace

bool PlayerMoveController::IsReportedArea(const Collider& other) const {
    if (!m_bIsOwePlayer) return false;
    const Ref<Transform> parent = other.transform().GetParent();
    if (!parent) return true;
    const Ref<GameObject> owner = parent->gameObject();
    // Colliders directly under the character's own model or its pet's model are left out, as they
    // would otherwise be reported as areas.
    return owner != GetModel() && !(PetMoveCtrl && owner == PetMoveCtrl->GetModel());
}

void PlayerMoveController::OnTriggerEnter(Collider& other) {
    if (IsReportedArea(other)) EnterAreaFunc(other);
}

void PlayerMoveController::OnTriggerStay(Collider& other) {
    if (!IsReportedArea(other)) return;
    // An object area is reported at every stay and always as in front, while an event area is
    // reported only when the answer changes.
    if (HangsUnder(other, kObjectRoot)) return StayAreaFunc(other, true);
    if (!HangsUnder(other, kEventRoot)) return;

    const Vector3 towardsCharacter = transform().GetPosition() - other.transform().GetPosition();
    // With a half angle of 60 and an area facing +z, a character at offset (1, 0, 1) stands at 45
    // degrees and is in front; at (2, 0, 1) it is about 63 and is not.
    const bool isInFront = Vector3::Angle(other.transform().GetForward(), towardsCharacter) <= ForwardHalfAngle;
    // An empty optional equals neither answer, so the first stay is reported even if it is false.
    if (std::exchange(m_ReportedInFront, isInFront) != isInFront) StayAreaFunc(other, isInFront);
}

void PlayerMoveController::OnTriggerExit(Collider& other) {
    if (!IsReportedArea(other)) return;
    // Forgetting the answer makes the next visit report afresh.
    if (HangsUnder(other, kEventRoot)) m_ReportedInFront.reset();
    ExitAreaFunc(other);
}
