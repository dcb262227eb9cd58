// Coming out of the home into the town, and going back in.
#include "world/scenes/town/game_town_scene_control.h"

using namespace engine;

namespace {

// The walk out goes from the door to the start point, and the walk home takes the same two the
// other way round.
constexpr const char* kDoorPoint = "Other_Born0";
constexpr const char* kStartPoint = "PF_Born";
constexpr const char* kPetPoint = "Other_BornPet";

constexpr const char* kPlayParameter = "IsPlay";
// CheckCameraAni knows by these state names which of the two camera animations is running.
constexpr const char* kFirstVisitState = "Camera_02";
constexpr const char* kLeaveHomeState = "Camera_03";

constexpr float kFacingHome = 0;
constexpr float kPetFollowDelay = 1;

}  // namespace

// Only starts things off. CheckCameraAni later sees the camera's state and calls the stored action
// when that animation has run its length.
void GameTownSceneControl::EnterTownWithLeaveHomeAni(const Action<>& kPlayAniComplete) {
    m_kPlayAniComplete = kPlayAniComplete;
    if (!m_SceneCamera) m_SceneCamera = GetComponent<HeadLookCamera>();
    TryPlayLeaveHome();
}

// Plays the first visit's camera flight, with the player hidden and taps ignored. When it ends,
// CheckCameraAni goes on with TryPlayLeaveHome, so the stored action waits for both animations.
void GameTownSceneControl::EnterTownWithFirstEnterTownAni(const Action<>& kPlayAniComplete) {
    m_kPlayAniComplete = kPlayAniComplete;
    if (!m_SceneCamera) m_SceneCamera = GetComponent<HeadLookCamera>();
    if (!m_SceneCamera) return;
    CameraAniState(true);
    SetCameraAniPlaying(true);
    TryCameraAniPlay = true;
    ShowOwnPlayer(false);
    CanClick = false;
}

void GameTownSceneControl::EnterTownWithNoAni() {
    // There is no walk whose end would set the pet following, so it starts at once.
    ResetPetTarget(m_OwnPlayerID);
    if (m_SceneCamera) {
        m_SceneCamera->ChangeCameraImmediately = true;
        m_SceneCamera->CameraAniState(true);
        m_SceneCamera->CameraAniState(false, true);
    }
    CanClick = true;
    if (m_CameraMoveAnimator) m_CameraMoveAnimator->SetController(m_RuntimeAnimatorController);
}

// The second delay begins when the first ends. With a door time of 1 and a walk time of 2, the
// player appears and taps count at 1, while the joystick comes back and the animator is switched
// off at 3.
void GameTownSceneControl::TryPlayLeaveHome() {
    if (m_CameraMoveAnimator) m_CameraMoveAnimator->SetEnabled(true);
    CanClick = false;
    SetCanUseJoyStick(false);
    PlayCameraLeaveHomeAni();

    SetDelayTimeCallback(OwnPlayerLeaveHomeDoorOpenTime, [this] {
        OwnPlayerLeaveHomeAni();
        CanClick = true;
        SetDelayTimeCallback(OwnPlayerLeaveHomeAniTime, [this] {
            if (m_CameraMoveAnimator) m_CameraMoveAnimator->SetEnabled(false);
            SetCanUseJoyStick(true);
        });
    });
}

void GameTownSceneControl::TryPlayGoHome(float fGoHomeTime, const Action<>& kCompleteCallback) {
    CanClick = false;
    ShowOwnPlayer(true);
    OwnPlayerGoHomeAni();
    // The action is captured as a copy, since the reference would no longer be valid when the
    // timer fires. It is called last, after the player is hidden and the flag is down.
    SetDelayTimeCallback(fGoHomeTime, [this, kCompleteCallback] {
        ShowOwnPlayer(false);
        m_IsGoHomeAniPlay = false;
        kCompleteCallback();
    });
    // CreateOwnPlayer gave the mover a stop distance; with 0 it walks right up to the door.
    if (m_OwnPlayerMoveCtrl) m_OwnPlayerMoveCtrl->SetStopDistance(0);

    // The pet must lose its target before it is sent to its own point, or it would go on following
    // the player.
    ResetPetTarget(m_OwnPlayerID, true);
    const Ref<NavMeshAgent> pet = AgentOf(Find(m_PetMoveCtrlDic, m_OwnPlayerID));
    if (pet && m_AllPlayerMoveCtrlDic.contains(m_OwnPlayerID)) pet->SetDestination(PositionOf(kPetPoint));
}

void GameTownSceneControl::SetCameraAniPlaying(bool isPlaying) {
    if (m_CameraMoveAnimator) m_CameraMoveAnimator->SetBool(kPlayParameter, isPlaying);
}

void GameTownSceneControl::PlayCameraLeaveHomeAni() {
    CameraAniState(true);
    // The controller goes in before the parameter is set, as the parameter belongs to it.
    if (m_CameraMoveAnimator) m_CameraMoveAnimator->SetController(m_RuntimeAnimatorController);
    SetCameraAniPlaying(true);
    // Tells CheckCameraAni to start watching for the animation.
    TryCameraAniPlay = true;
}

void GameTownSceneControl::StopCameraLeaveHomeAni() {
    IsCameraAniPlay = false;
    CameraAniState(false);
    SetCameraAniPlaying(false);
}

void GameTownSceneControl::OwnPlayerLeaveHomeAni() {
    if (!m_OwnPlayerMoveCtrl) return;
    ShowOwnPlayer(true);
    WalkOwnPlayer(kDoorPoint, kFacingOutOfHome, kStartPoint);
    m_IsLeaveHomeAniPlay = true;
}

void GameTownSceneControl::OwnPlayerGoHomeAni() {
    if (!m_OwnPlayerMoveCtrl) return;
    WalkOwnPlayer(kStartPoint, kFacingHome, kDoorPoint);
    m_IsGoHomeAniPlay = true;
}

// Puts the doll at the first point, turned by yaw, and then lets it walk to the second.
void GameTownSceneControl::WalkOwnPlayer(const std::string& from, float yaw, const std::string& to) {
    if (const Ref<DollControl> doll = OwnPlayerDC()) doll->SetBornPos(PositionOf(from), yaw);
    OwnPlayerGoto(PositionOf(to));
}

// Meant to be called repeatedly: it waits until the animator has entered one of the two states,
// then sets one timer for that state's length. Clearing TryCameraAniPlay keeps the next call from
// setting a second timer.
void GameTownSceneControl::CheckCameraAni() {
    if (!m_CameraMoveAnimator || !TryCameraAniPlay) return;
    const AnimatorStateInfo state = m_CameraMoveAnimator->GetCurrentStateInfo();
    if (state.IsName(kFirstVisitState)) {
        SetDelayTimeCallback(state.length, [this] {
            IsCameraAniPlay = false;
            SetCameraAniPlaying(false);
            TryPlayLeaveHome();
        });
    } else if (state.IsName(kLeaveHomeState)) {
        SetDelayTimeCallback(state.length, [this] {
            StopCameraLeaveHomeAni();
            // The member is emptied before the action runs, so the action is called once and may
            // itself start a sequence that stores a new one.
            std::exchange(m_kPlayAniComplete, {})();
        });
    } else {
        // The animator is still in some other state; TryCameraAniPlay stays set, so the next call
        // looks again.
        return;
    }
    TryCameraAniPlay = false;
    IsCameraAniPlay = true;
}

void GameTownSceneControl::CheckLeaveHomeArrival() {
    const Ref<NavMeshAgent> agent = m_IsLeaveHomeAniPlay ? AgentOf(m_OwnPlayerMoveCtrl) : nullptr;
    // The mesh is asked about first, as a remaining distance means nothing for an agent off it.
    // With a stopping distance of 0.5, 0.4 left counts as arrived.
    if (!agent || !agent->IsOnNavMesh() || agent->GetRemainingDistance() > agent->stoppingDistance) return;
    m_IsLeaveHomeAniPlay = false;
    SetDelayTimeCallback(kPetFollowDelay, [this] { ResetPetTarget(m_OwnPlayerID); });
}

// The timers that would have ended it are about to be cleared.
void GameTownSceneControl::AbandonSequence() {
    // Both flags are read here before they are cleared below, so the animator is touched only if a
    // camera animation was pending or running.
    if (TryCameraAniPlay || IsCameraAniPlay) SetCameraAniPlaying(false);
    CameraAniState(false);
    TryCameraAniPlay = false;
    IsCameraAniPlay = false;
    m_IsLeaveHomeAniPlay = false;
    m_IsGoHomeAniPlay = false;
    // Dropped without being called.
    m_kPlayAniComplete = {};
}
