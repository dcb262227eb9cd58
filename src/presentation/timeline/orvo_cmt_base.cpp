/*
 * Keeps the state, clock and two characters of a command, and turns its player's calls into hooks.
 * Init comes first in a run, then Play and Stop, with OnStep called from OnFrame between them.
 * Hooks reach the characters through Actor and Target, which throw rather than give null.
 */
#include "presentation/timeline/orvo_cmt_base.h"

#include "presentation/battle/orvo_battle_formation.h"
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"

namespace {

Ref<OrvoActorCtrl> ActorOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<OrvoActorCtrl>() : nullptr;
}

}  // namespace

void OrvoCmtBase::Describe(Fields<OrvoCmtBase>& fields) {
    fields.Add("Start", &OrvoCmtBase::Start).Add("End", &OrvoCmtBase::End);
}

void OrvoCmtBase::Init(OrvoCmtTimeLineCtrl& player) {
    // Clears the state without calling OnStop, so a command that still plays must be stopped
    // first, as the player's Initialize does.
    m_bIsStart = false;
    m_bIsPause = false;
    m_fCurTime = 0;
    m_kTimeLineCtrl = player;
    m_kActor = ActorOf(player.OwnerActor);
    // Without an actor there is no target either, even if TargetActor has the component.
    m_kTarget = m_kActor ? ActorOf(player.TargetActor) : nullptr;

    if (!player.OwnerActor) {
        Log::Error("[OrvoCmtAnimation.Play]no OwnerActor on OrvoCmtTimeLineCtrl");
    } else if (!m_kActor) {
        Log::Error("[OrvoCmtAnimation.Play]no OrvoActorCtrl on OwnerActor");
    }
    // Runs even after the errors above, so an OnInit that calls Actor() throws there.
    OnInit();
}

void OrvoCmtBase::Play() {
    if (!CanPlay()) return;
    // Set before the hook, so that Stop still reaches OnStop when OnPlay throws.
    m_bIsStart = true;
    OnPlay();
}

void OrvoCmtBase::Stop(bool force) {
    // The flag is cleared first, so a second Stop, even one from within OnStop, goes to OnMissed.
    if (std::exchange(m_bIsStart, false)) {
        OnStop(force);
    } else {
        OnMissed();
    }
}

void OrvoCmtBase::OnPause(bool paused) {
    if (std::exchange(m_bIsPause, paused) != paused) OnPauseChanged(paused);
}

void OrvoCmtBase::OnFrame() {
    if (!m_bIsStart || m_bIsPause) return;
    const float deltaTime = Time::GetDeltaTime();
    OnStep(deltaTime);
    // The clock moves after the step, so the first step of a run sees 0.
    m_fCurTime += deltaTime;
}

OrvoActorCtrl& OrvoCmtBase::Actor() const {
    if (!m_kActor) throw Error("the command {0} has no actor", GetName());
    return *m_kActor;
}

OrvoActorCtrl& OrvoCmtBase::Target() const {
    if (!m_kTarget) throw Error("the command {0} has no target", GetName());
    return *m_kTarget;
}

bool OrvoCmtBase::IsOnPlayerSide() const {
    return m_kActor && m_kActor->ForceID == OrvoBattleFormation::PlayerForce;
}

bool OrvoCmtBase::IsCameraSkipped() const {
    return m_kTimeLineCtrl && m_kTimeLineCtrl->GetCameraMode() == CameraAnimMode::SKIP;
}

Vector3 OrvoCmtBase::CenterOf(const OrvoActorCtrl& character) {
    return OrvoBattleFormation::GetFormationCenterPos(character.ForceID);
}
