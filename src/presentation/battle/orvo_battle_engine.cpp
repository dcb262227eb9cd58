/*
 * Keeps the battle camera and the pause flag in static state, and spawns effects and timelines
 * from named pools. Both kinds go through the same steps: get the pool, spawn an object, tell its
 * control which pool to return to, then initialize it. The camera operations work on cached
 * references, so GetBattleCameraRoot has to run before they have an effect. Pausing and stopping
 * reach their listeners through two signals.
 */
#include "presentation/battle/orvo_battle_engine.h"

#include "core/pools/pool_module.h"
#include "platform/render/particles/particle_system.h"
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"
#include "world/cameras/follow/battle_camera.h"
#include "world/cameras/follow/touch_camera.h"
#include "world/characters/actors/orvo_actor_ctrl.h"
#include "world/characters/persistent_roots.h"

using GameBase::PoolCtrl;
using GameBase::PoolModule;

bool OrvoBattleEngine::IsPause = false;
Ref<GameObject> OrvoBattleEngine::m_kBattleCameraRoot;
Ref<BattleCamera> OrvoBattleEngine::m_kBattleCamera;
Ref<TouchCamera> OrvoBattleEngine::m_kTouchCamera;
const engine::ClassState OrvoBattleEngine::kClassState(IsPause, m_kBattleCameraRoot, m_kBattleCamera, m_kTouchCamera);

namespace {

struct BattleEvents {
    Signal<bool> pause;
    Signal<> stop;
};

/// Null for an id without a node.
const char* CameraNodePath(int positionId) {
    switch (positionId) {
        case 1: return "BattleCamera/Node1_EnemyFront";
        case 2: return "BattleCamera/Node2_Default";
        case 3: return "BattleCamera/Node3_SelfRangeAttack";
        case 5: return "BattleCamera/Node5_BattleTactics";
        case 6: return "BattleCamera/Node6_SelfPos1";
        case 7: return "BattleCamera/Node7_SelfPos2";
        case 8: return "BattleCamera/Node8_selfPos3";
        case 9: return "BattleCamera/Node9_Capture_01";
        case 10: return "BattleCamera/Node10_SelfSkillTarget";
        default: return nullptr;
    }
}

// Logs, then gives a null that converts to whichever Ref the caller returns, so a failure takes
// one statement.
template <class... Args>
std::nullptr_t Fail(std::string_view text, const Args&... args) {
    Log::Error(text, args...);
    return nullptr;
}

}  // namespace

Ref<GameObject> OrvoBattleEngine::GetActorRoot() {
    return PersistentRoots::Get().GetActorRoot();
}

Ref<GameObject> OrvoBattleEngine::GetPSRoot() {
    return PersistentRoots::Get().GetPSRoot();
}

Ref<GameObject> OrvoBattleEngine::GetSkillRoot() {
    return PersistentRoots::Get().GetSkillRoot();
}

Ref<GameObject> OrvoBattleEngine::GetBattleCameraRoot() {
    // A reference that tests as empty is looked up again, so a failed search is repeated at the
    // next call.
    if (!m_kBattleCameraRoot) m_kBattleCameraRoot = GameObject::Find("BattleCamera");
    if (!m_kBattleCameraRoot) return Fail("[GetBattleCameraRoot]no BattleCamera node in this scene");
    // Runs even when the root is cached, so a camera that was missing before can still be picked
    // up.
    GetBattleCamera();
    return m_kBattleCameraRoot;
}

void OrvoBattleEngine::GetBattleCamera() {
    // Once the battle camera is held, neither camera is searched for again.
    if (m_kBattleCamera) return;
    const Ref<GameObject> camera = GameObject::Find("BattleCamera/CameraNode/Camera");
    if (!camera) return Log::Error("[GetBattleCamera]no BattleCamera/CameraNode/Camera node in this scene");

    m_kBattleCamera = camera->GetComponent<BattleCamera>();
    if (!m_kBattleCamera) return Log::Error("[GetBattleCamera]no BattleCamera component on camera node");
    m_kTouchCamera = camera->GetComponent<TouchCamera>();
    if (!m_kTouchCamera) Log::Error("[GetBattleCamera]no TouchCamera component on camera node");
}

void OrvoBattleEngine::ActiveTouchCamera(bool active) {
    if (m_kTouchCamera) m_kTouchCamera->Active(active);
}

void OrvoBattleEngine::ActiveBattleCamera(bool active) {
    if (m_kBattleCamera) m_kBattleCamera->SetEnabled(active);
}

void OrvoBattleEngine::CameraLookAtPos(int positionId, bool immediate) {
    const char* path = CameraNodePath(positionId);
    // An id such as 4 is logged even when there is no camera yet, because this check comes first.
    if (!path) return Log::Error("[CameraLookAtPos]pos is out of range{0}", positionId);
    if (!m_kBattleCamera) return;

    const Ref<GameObject> node = GameObject::Find(path);
    if (!node) return Log::Error("[GetBattleCamera]no target pos:{0}", positionId);
    m_kBattleCamera->CameraLook(node->transform(), false, immediate);
}

void OrvoBattleEngine::CameraLookAtActor(OrvoActorCtrl& actor, bool evolution) {
    // A disabled camera ignores actors, so ActiveBattleCamera(false) turns this off;
    // CameraLookAtPos makes no such check.
    if (m_kBattleCamera && m_kBattleCamera->IsEnabled())
        m_kBattleCamera->CameraLook(actor.transform(), evolution, false);
}

Ref<PoolCtrl> OrvoBattleEngine::CreateEffect(const std::string& name, const Ref<GameObject>& positionNode, bool follow,
                                             float releaseTime, bool allowPause, const Ref<GameObject>& prefab) {
    const Ref<GameObject> place = positionNode ? positionNode : GetPSRoot();
    // The place becomes the parent of a new pool for a following effect; otherwise it just gives
    // the starting position. With no node both are the PS root, so `follow` then changes nothing.
    const auto pool = PoolModule::Instance()->CreatePool(name, prefab, 1, false, follow ? place : GetPSRoot());
    if (!pool) return Fail("CreateEffect:kPool == null");
    const Ref<GameObject> effect = pool->Spawn(place->transform().GetPosition(), {});
    if (!effect) return Fail("Create ParticleSystem Spawn failed:{0}", name);

    // Added when the template lacks it, so a plain particle object can serve as an effect.
    const Ref<PoolCtrl> control = effect->GetOrAddComponent<PoolCtrl>();
    // The pool has to be known before a countdown can send the object back to it.
    control->ReleaseTo(pool);
    control->Initialize(allowPause);
    for (const auto& particles : effect->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play(false);
    if (releaseTime != 0) control->Release(releaseTime);
    return control;
}

Ref<PoolCtrl> OrvoBattleEngine::PlayEffectOnPosition(const std::string& name, float x, float y, float z,
                                                     float releaseTime) {
    const Ref<PoolCtrl> effect = CreateEffect(name, nullptr, false, releaseTime);
    // By now the effect has spawned and begun to play at the PS root; this moves it to the world
    // position.
    if (effect) effect->transform().SetPosition({x, y, z});
    return effect;
}

Ref<OrvoCmtTimeLineCtrl> OrvoBattleEngine::PlayTimeLine(const std::string& name, const Ref<GameObject>& owner,
                                                        const Ref<GameObject>& target, PlayTimeLineMode mode,
                                                        bool fromLoopStart, CameraAnimMode cameraMode) {
    const Ref<GameObject> root = GetSkillRoot();
    const auto pool = PoolModule::Instance()->CreatePool(name, nullptr, 1, false, root);
    if (!pool) return Fail("[PlayTimeLine]PlayTimeLine:kPool == null");
    const Ref<GameObject> object = pool->Spawn(root->transform().GetPosition(), {});
    if (!object) return Fail("[PlayTimeLine]Create TimeLine Spawn failed:{0}", name);
    // Unlike an effect's control, this one is not added when absent, so the template must carry
    // it.
    const Ref<OrvoCmtTimeLineCtrl> timeline = object->GetComponent<OrvoCmtTimeLineCtrl>();
    if (!timeline) return Fail("[PlayTimeLine]no OrvoCmtTimeLineCtrl:{0}", name);

    timeline->ReleaseTo(pool);  // first, since the run may be over before `Initialize` returns
    timeline->Initialize(owner, target, mode, fromLoopStart, cameraMode);
    return timeline;
}

void OrvoBattleEngine::Pause(bool paused) {
    // Set before the signal, so a listener that reads IsPause sees the new value.
    IsPause = paused;
    OnPause().Fire(paused);
}

void OrvoBattleEngine::Clear() {
    // The signal goes out before the pools are destroyed, so listeners can still reach their
    // pooled objects.
    StopAllTimeLine();
    PoolModule::Instance()->Clear(true);
}

void OrvoBattleEngine::Release() {
    StopAllTimeLine();
    PoolModule::Instance()->Release();
}

Signal<bool>& OrvoBattleEngine::OnPause() {
    return Single<BattleEvents>().pause;
}

Signal<>& OrvoBattleEngine::OnStop() {
    return Single<BattleEvents>().stop;
}
