// The mover's set-up, its orders and its frame.
#include "world/characters/movement/player_move_controller.h"

#include "core/util.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/colliders/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "world/scenes/bubbles/bubble_info.h"

using namespace engine;

namespace {

const RegisterComponent<PlayerMoveController> kPlayerMoveControllerType("PlayerMoveController");

constexpr float kAgentHeight = 1.65F;
constexpr float kAgentRadius = 0.01F;
constexpr float kAngularSpeed = 1000;
constexpr float kSampleDistance = 10;
// A goal less than this beyond the stopping distance is not worth a walk.
constexpr float kShortestWalk = 0.5F;
constexpr float kFishingStopDistance = 0.1F;
// This is compared with the squared length of the input, so the dead zone has a radius of 0.1:
// (0.06, 0.06) gives 0.0072 and is ignored, (0.08, 0.08) gives 0.0128 and steers.
constexpr float kJoystickDeadZoneSquared = 0.01F;

}  // namespace

void PlayerMoveController::Describe(Fields<PlayerMoveController>& fields) {
    fields.Add("m_MoveSpeed", &PlayerMoveController::m_MoveSpeed)
        .Add("m_MoveAcceleration", &PlayerMoveController::m_MoveAcceleration)
        .Add("m_stoppingDistance", &PlayerMoveController::m_stoppingDistance)
        .Add("m_fForwardHalfAngle", &PlayerMoveController::ForwardHalfAngle)
        .Add("HeroMoveTimeLineName", &PlayerMoveController::HeroMoveTimeLineName)
        .Add("isPlayMoveCMT", &PlayerMoveController::isPlayMoveCMT);
}

void PlayerMoveController::Init() {
    // `Release` raises this flag as well, which keeps a later `PlayerDoll` call from finding the
    // doll again.
    if (std::exchange(m_isInit, true)) return;
    m_PlayerDoll = gameObject().GetComponentInChildren<DollControl>(Inactive::Include);
    m_PlayerNavAgent = GetComponent<NavMeshAgent>();
    ApplyAgentShape();
    ApplyAgentPace();
    // Ownership is read here once, so `SetIsOwePlayer` has to come before `Init` if the agent is
    // to leave the turning to this class.
    if (m_PlayerNavAgent && m_bIsOwePlayer) m_PlayerNavAgent->updateRotation = false;
    UpdateCapsuleCollider();
}

Ref<DollControl> PlayerMoveController::PlayerDoll() {
    Init();
    return m_PlayerDoll;
}

void PlayerMoveController::ApplyAgentShape() {
    if (!HasActiveAgent()) return;
    m_PlayerNavAgent->height = kAgentHeight;
    m_PlayerNavAgent->radius = kAgentRadius;
    m_PlayerNavAgent->angularSpeed = kAngularSpeed;
    m_PlayerNavAgent->obstacleAvoidance = ObstacleAvoidance::LowQuality;
}

void PlayerMoveController::ApplyAgentPace() {
    if (!HasActiveAgent()) return;
    m_PlayerNavAgent->speed = m_MoveSpeed;
    m_PlayerNavAgent->acceleration = m_MoveAcceleration;
    m_PlayerNavAgent->stoppingDistance = m_stoppingDistance;
}

void PlayerMoveController::SetIsOwePlayer(bool isOwn, bool needRigidbody, bool needCapsule) {
    m_bIsOwePlayer = isOwn;
    ClickAndStopImmediately = isOwn;
    if (isOwn && needRigidbody) {
        const Ref<Rigidbody> body = gameObject().GetOrAddComponent<Rigidbody>();
        // Without gravity and with all axes frozen, the body leaves the moving to the agent.
        body->useGravity = false;
        body->constraints = RigidbodyConstraints::FreezeAll;
    }
    if (isOwn && needCapsule) DollControl::FitCapsule(gameObject())->isTrigger = true;
}

void PlayerMoveController::UpdateCapsuleCollider() {
    const Ref<GameObject> model = GetModel();
    if (!m_bIsOwePlayer || !model) return;
    const Ref<BoxCollider> box = model->GetComponentInChildren<BoxCollider>(Inactive::Include);
    const Ref<CapsuleCollider> capsule = GetComponent<CapsuleCollider>();
    if (!box || !capsule) return;
    capsule->SetHeight(box->GetSize().y);
    capsule->SetCenter(box->GetCenter());
}

void PlayerMoveController::SetPlayerSpeed(float speed, float acceleration) {
    m_MoveSpeed = speed;
    m_MoveAcceleration = acceleration;
    ApplyAgentPace();
}

void PlayerMoveController::SetPlayerMoveInfo(bool useTimeDelta, float distancePerFrame) {
    m_MoveIsUseTimeDelta = useTimeDelta;
    m_MoveDisPerFrame = distancePerFrame;
}

void PlayerMoveController::SetStopDistance(float distance) {
    m_stoppingDistance = distance;
    ApplyAgentPace();
}

float PlayerMoveController::remainingDistance() const {
    return m_PlayerNavAgent ? m_PlayerNavAgent->GetRemainingDistance() : 0;
}

bool PlayerMoveController::GotoTarget(Vector3 position, bool sample, bool& inStopRange) {
    inStopRange = false;
    if (!HasActiveAgent() || !position.IsFinite()) return false;
    // If the mesh has no point within the sample distance, the position itself stays the goal.
    const auto nearest = sample ? NavMesh::SamplePosition(position, kSampleDistance) : std::nullopt;
    const Vector3 goal = nearest ? nearest->position : position;
    const Vector3 way = goal - transform().GetPosition();

    // Height is left out. With a stopping distance of 3 the limit is 3.5, so a goal 3 away on the
    // ground and 5 higher up is in range. The agent's own value is read because the fishing case
    // in `OnFrame` may have lowered it.
    inStopRange = way.WithY(0).Magnitude() < m_PlayerNavAgent->stoppingDistance + kShortestWalk;
    if (inStopRange) {
        if (m_bIsOwePlayer) Report(StopMoveFunc);
        return false;
    }
    // A refused destination leaves the facing and the agent's stopped state as they were.
    if (!m_PlayerNavAgent->SetDestination(goal)) return false;
    m_PlayerNavAgent->isStopped = false;
    transform().SetForward(way.Normalized());
    return true;
}

bool PlayerMoveController::GotoTargetObj(const Ref<GameObject>& target, bool sample, bool& inStopRange) {
    inStopRange = false;
    if (!HasActiveAgent() || !target) return false;
    // The target must be stored before the call below, since a goal already in range is reported
    // from inside it, together with this object.
    m_objMoveTarget = target;
    return GotoTarget(target->transform().GetPosition(), sample, inStopRange);
}

void PlayerMoveController::SetTargetDirection(Vector3 direction) {
    if (!HasActiveAgent() || !m_PlayerNavAgent->IsOnNavMesh()) return;
    const Vector3 heading = direction.Normalized();
    m_PlayerNavAgent->SetVelocity(heading * m_PlayerNavAgent->speed);
    // A zero direction stops the agent but keeps the last facing, as a zero vector gives no
    // heading.
    if (heading != Vector3::Zero()) transform().SetForward(heading);
}

void PlayerMoveController::StopWalk() {
    if (m_PlayerNavAgent && ClickAndStopImmediately) m_PlayerNavAgent->ResetPath();
}

// Control goes to the first that claims the frame: the joystick, then the pursuit of `PetTarget`,
// then the path with its arrival check. The timers run before all of these, so a head word still
// expires while there is no actor.
void PlayerMoveController::OnFrame() {
    m_TimeMgr.OnUpdate(Time::GetDeltaTime());
    if (!GetActor()) return;
    if (m_bIsOwePlayer && IsJoyStickMode && JoystickUpdate()) return HoldListener();
    if (!HasActiveAgent()) return;

    NavMeshAgent& agent = *m_PlayerNavAgent;
    // Repeating this every frame also takes back the shorter fishing distance that the previous
    // frame may have set below.
    ApplyAgentPace();
    // The angular speed serves as the mark of a shaped agent. One that was inactive during `Init`
    // got no shape, and receives it here once it is active.
    if (agent.angularSpeed != kAngularSpeed) ApplyAgentShape();
    if (PetTarget && FollowUpdate()) return;

    // Walking turns the mover's transform, and the doll may be another node that has to be turned
    // along with it. Without a doll both are the same and there is nothing to copy.
    if (&DollNode() != &transform()) DollNode().SetLocalRotation(transform().GetLocalRotation());
    if (m_bIsOwePlayer) {
        HoldListener();
        const auto& isFishingSpotClicked = Single<CharacterHooks>().isFishingSpotClicked;
        // This must follow `ApplyAgentPace`, which would overwrite it, and precede the arrival
        // check, which then lets the character walk up to 0.1 from the spot.
        if (isFishingSpotClicked && isFishingSpotClicked()) agent.stoppingDistance = kFishingStopDistance;
    }
    if (agent.IsOnNavMesh() && agent.GetRemainingDistance() <= agent.stoppingDistance) {
        Arrive();
    } else {
        KeepWalking();
    }
}

bool PlayerMoveController::JoystickUpdate() {
    const Vector3 input(Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical"));
    // `KeepWalking` raises the second flag and `Arrive` lowers it, so an ordered walk shuts the
    // stick out until it ends, unless `IsCanJoyStickUntilAutoGoto` is off.
    const bool isIgnored = IsJoyStickStop || (IsCanJoyStickUntilAutoGoto && m_IsJoyStickUntilAutoGotoDo);
    if (isIgnored || input.SqrMagnitude() <= kJoystickDeadZoneSquared) {
        // The exchange limits the stop to the first frame after a drive. Stopping in every idle
        // frame would wipe out paths ordered since.
        if (std::exchange(m_isRun_JoyStickMode, false)) StopWalk();
        return false;
    }
    m_objMoveTarget = nullptr;
    if (!m_isRun_JoyStickMode) BeginJoystickDrive();
    Steer(input);
    return true;
}

void PlayerMoveController::BeginJoystickDrive() {
    StopWalk();
    m_isRun_JoyStickMode = true;
    StartWalkAni();
    // The raised flag lets `Arrive` end the animation and report the stop once the stick is
    // released.
    m_bIsWalkingAniPlay = true;
    OrvoFramework::Util::CallMethod("EventManager", "OnGlobalEvent", "OnJoystickModeBegin");
}

void PlayerMoveController::Steer(Vector3 direction) {
    const float step = m_MoveIsUseTimeDelta ? Time::GetDeltaTime() : m_MoveDisPerFrame;
    SetTargetDirection(direction * (m_MoveSpeed * step));
}

// Beside a joystick player the follower is steered straight by velocity, otherwise it gets a path
// to the target. False sends the frame on to the arrival check, which is how a follower that has
// come close enough stops walking.
bool PlayerMoveController::FollowUpdate() {
    NavMeshAgent& agent = *m_PlayerNavAgent;
    const Vector3 target = PetTarget->GetPosition();
    if (IsJoyStickMode) {
        const Vector3 way = target - DollNode().GetPosition();
        if (way.Magnitude() <= agent.stoppingDistance) return false;
        Steer(way.Normalized());
        agent.ResetPath();
        StartWalkAni();
        m_bIsWalkingAniPlay = true;
        return true;
    }
    // The destination is renewed in each frame, as the target moves. If the agent refuses it, the
    // follower is put on the mesh point nearest to the target instead.
    if (agent.SetDestination(target)) return false;
    if (const auto nearest = NavMesh::SamplePosition(target, kSampleDistance)) {
        DollNode().SetPosition(nearest->position);
        agent.Warp(nearest->position);
    }
    return false;
}

void PlayerMoveController::HoldListener() const {
    if (const auto& holdListenerAt = Single<CharacterHooks>().holdListenerAt) holdListenerAt(transform().GetPosition());
}

void PlayerMoveController::Arrive() {
    // A standing character comes here in every frame, and this guard makes each walk end only
    // once. The timeline is asked too, because `StartWalkAni` can start it without raising the
    // flag.
    if (!m_bIsWalkingAniPlay && !m_WalkTimeline.IsRunning()) return;
    m_bIsWalkingAniPlay = false;
    m_IsJoyStickUntilAutoGotoDo = false;
    // The walk is wound up before the report, so that an animation or a new walk begun by the
    // receiver is not cancelled here.
    StopWalkAni();
    Report(StopMoveFunc);
}

void PlayerMoveController::KeepWalking() {
    // If another animation has displaced the walk, the code below plays it again and reports a
    // start once more.
    if (m_bIsWalkingAniPlay && GetActor()->IsPlayingAnim(AnimType::WALK)) return;
    m_bIsWalkingAniPlay = true;
    m_IsJoyStickUntilAutoGotoDo = true;
    StartWalkAni();
    Report(StartMoveFunc);
}

void PlayerMoveController::Report(const MoveFunc& report) {
    report(this, DollNode().GetPosition(), m_objMoveTarget);
}

void PlayerMoveController::StartWalkAni() {
    const Ref<OrvoActorCtrl> actor = GetActor();
    if (!actor) return;
    actor->PlayAnim(AnimType::WALK);
    if (m_bIsOwePlayer && isPlayMoveCMT) m_WalkTimeline.Start(actor->gameObject(), HeroMoveTimeLineName);
}

void PlayerMoveController::StopWalkAni() {
    if (const Ref<OrvoActorCtrl> actor = GetActor()) actor->PlayAnim(AnimType::NONE);
    m_WalkTimeline.Stop(true);
}

void PlayerMoveController::TryResumeWalkAnim() {
    // An ordered walk gets its animation back through `KeepWalking`, but a joystick frame returns
    // before reaching that, so the drive depends on this call.
    if (IsEnabled() && m_isRun_JoyStickMode) StartWalkAni();
}

void PlayerMoveController::Release(bool isDelay) {
    // This needs the actor, which is reached through the doll, so it has to come before the doll
    // is dropped.
    StopWalkAni();
    m_isInit = true;
    m_PlayerDoll = nullptr;
    m_TimeMgr.Clear();
    m_TimerHeadWord = nullptr;
    for (Ref<BubbleInfo>* bubble : {&m_BubblePlayerName, &m_BubbleHeadWord}) {
        // Emptying each field as it is released lets `OnDestroy` call this again after an explicit
        // release.
        if (*bubble) std::exchange(*bubble, nullptr)->Release3DUI(isDelay);
    }
}

void PlayerMoveController::OnDestroy() {
    // Going first makes the stop a gentle one, because the forced stop inside `Release` then finds
    // no timeline left.
    m_WalkTimeline.Release();
    Release(false);
}
