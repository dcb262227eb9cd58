#pragma once

#include "platform/physics/trigger_handler.h"
#include "world/characters/dolls/doll_control.h"
#include "world/characters/movement/walk_timeline.h"

class BubbleInfo;

/// Walks one doll over the navigation mesh: to a destination, after another character, or by the joystick. It sits
/// beside the doll's agent, carries its name and word bubbles, and tells the scene of its moves and of trigger areas.
class PlayerMoveController : public Component, public engine::TriggerHandler {
public:
    /// The mover, where its doll stands, and the object that it walks to, if any.
    using MoveFunc = engine::Action<Ref<PlayerMoveController>, Vector3, Ref<GameObject>>;
    using AreaFunc = engine::Action<Ref<engine::Collider>>;
    /// The area, and whether the character is in front of it.
    using StayFunc = engine::Action<Ref<engine::Collider>, bool>;

    static constexpr float kDefaultViewBound = 0.1F;

    static void Describe(Fields<PlayerMoveController>& fields);

    /// Finds the doll and sets the agent up, once.
    void Init();
    /// None after `Release`.
    Ref<DollControl> PlayerDoll();
    void SetIsOwePlayer(bool isOwn, bool needRigidbody = false, bool needCapsule = false);
    bool IsOwePlayer() const { return m_bIsOwePlayer; }
    /// Fits the own player's capsule to its model's box.
    void UpdateCapsuleCollider();
    /// Ends the mover for good. With `isDelay` the bubbles stay a moment longer.
    void Release(bool isDelay);

    // Settings. They reach an active agent at once.

    void SetPlayerSpeed(float speed, float acceleration);
    void SetPlayerMoveInfo(bool useTimeDelta, float distancePerFrame);
    void SetStopDistance(float distance);
    float MoveSpeed() const { return m_MoveSpeed; }
    void SetMoveSpeed(float speed) { SetPlayerSpeed(speed, m_MoveAcceleration); }
    float MoveAcceleration() const { return m_MoveAcceleration; }
    void SetMoveAcceleration(float acceleration) { SetPlayerSpeed(m_MoveSpeed, acceleration); }
    float StoppingDistance() const { return m_stoppingDistance; }
    float remainingDistance() const;

    // Moves.

    /// Whether a walk began. With `sample` the goal is the nearest point of the mesh. A goal that is near enough
    /// already sets `inStopRange` instead, and counts as an arrival of the own player.
    bool GotoTarget(Vector3 position, bool sample, bool& inStopRange);
    bool GotoTargetObj(const Ref<GameObject>& target, bool sample, bool& inStopRange);
    void SetTagetObj(const Ref<GameObject>& target) { m_objMoveTarget = target; }
    Ref<GameObject> MoveTargetObj() const { return m_objMoveTarget; }
    /// Goes that way at full speed for one frame.
    void SetTargetDirection(Vector3 direction);
    /// Drops the path, if `ClickAndStopImmediately` allows it.
    void StopWalk();

    void StartWalkAni();
    void StopWalkAni();
    /// After another animation has covered the walk of a player whom the joystick still drives.
    void TryResumeWalkAnim();
    bool IsWalkingAniPlay() const { return m_bIsWalkingAniPlay; }

    // Bubbles. All but the text and the hide time count only when the bubble is made.

    /// With `isCustom` the name hangs on the model's head mark.
    void SetPlayerName(const std::string& name, bool isCustom = false, float cameraCanViewLength = 0,
                       float cameraCanViewBound = kDefaultViewBound);
    /// A hide time of 0 keeps the word.
    void SetPlayerHeadWord(const std::string& word, float hideTime, bool rotateSameCamera, bool isNPC,
                           float cameraCanViewLength = 0, float cameraCanViewBound = kDefaultViewBound);
    Ref<BubbleInfo> BubblePlayerName() const { return m_BubblePlayerName; }
    Ref<BubbleInfo> BubbleHeadWord() const { return m_BubbleHeadWord; }
    /// The model and both bubbles.
    void SetShowState(bool shown);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int PlayerID = 0;
    MoveFunc StartMoveFunc;
    MoveFunc StopMoveFunc;
    AreaFunc EnterAreaFunc;  // the three area reports come for the own player only
    AreaFunc ExitAreaFunc;
    StayFunc StayAreaFunc;
    Ref<Transform> PetTarget;               // whom this character follows
    Ref<PlayerMoveController> PetMoveCtrl;  // its own pet
    bool CanClick = true;
    bool ClickAndStopImmediately = false;
    bool IsJoyStickMode = false;             // for a follower: it is steered straight at its target
    bool IsCanJoyStickUntilAutoGoto = true;  // the joystick waits for the end of an ordered move
    bool IsJoyStickStop = false;
    float ForwardHalfAngle = 60;  // within which the character is in front of an event area
    std::string HeroMoveTimeLineName = "SSS_LeaderRun_01";
    bool isPlayMoveCMT = true;

private:
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;
    void OnDisabled() override { StopWalkAni(); }
    void OnDestroy() override;

    bool HasActiveAgent() const { return m_PlayerNavAgent && m_PlayerNavAgent->IsActiveAndEnabled(); }
    Ref<OrvoActorCtrl> GetActor() const { return m_PlayerDoll ? m_PlayerDoll->GetActorCtrl() : nullptr; }
    Ref<GameObject> GetModel() const { return m_PlayerDoll ? m_PlayerDoll->GetModelObj() : nullptr; }
    Transform& DollNode() const { return m_PlayerDoll ? m_PlayerDoll->transform() : transform(); }
    void ApplyAgentShape();
    void ApplyAgentPace();
    /// These two tell whether they steered the character, which then follows no path in this frame.
    bool JoystickUpdate();
    bool FollowUpdate();
    void BeginJoystickDrive();
    void Steer(Vector3 direction);
    void HoldListener() const;
    void Arrive();
    void KeepWalking();
    void Report(const MoveFunc& report);

    Ref<BubbleInfo> AddBubble(float cameraCanViewLength, float cameraCanViewBound);
    float BubbleHeight() const;
    void RemoveHeadWord();

    bool IsReportedArea(const engine::Collider& other) const;

    Ref<DollControl> m_PlayerDoll;
    Ref<engine::NavMeshAgent> m_PlayerNavAgent;
    Ref<GameObject> m_objMoveTarget;
    WalkTimeline m_WalkTimeline;
    float m_MoveSpeed = 3.5F;
    float m_MoveAcceleration = 8;
    float m_stoppingDistance = 3;
    float m_MoveDisPerFrame = 0.018F;
    bool m_MoveIsUseTimeDelta = false;
    bool m_isInit = false;
    bool m_bIsOwePlayer = false;
    bool m_bIsWalkingAniPlay = false;
    bool m_isRun_JoyStickMode = false;         // the joystick is driving
    bool m_IsJoyStickUntilAutoGotoDo = false;  // an ordered move is running
    std::optional<bool> m_ReportedInFront;     // of the event area that the character is in

    GameBase::TimerMgr m_TimeMgr;
    GameBase::TimerPtr m_TimerHeadWord;
    Ref<BubbleInfo> m_BubblePlayerName;
    Ref<BubbleInfo> m_BubbleHeadWord;
};
