#pragma once

#include "core/pools/pool_ctrl.h"
#include "presentation/timeline/timeline_modes.h"

class BattleCamera;
class OrvoActorCtrl;
class OrvoCmtTimeLineCtrl;
class TouchCamera;

/// How battle scripts and timeline commands reach the scene: its roots and camera, pooled effects and timelines, and
/// the pause. The rules of a battle are the scripts'. Failures are logged and give none.
class OrvoBattleEngine {
public:
    struct PauseEvent : engine::Action<bool> {
        using Callback::Callback;
    };
    struct StopEvent : engine::Action<> {
        using Callback::Callback;
    };

    static constexpr float kEffectReleaseTime = 15;

    static Ref<GameObject> GetActorRoot();
    static Ref<GameObject> GetPSRoot();
    static Ref<GameObject> GetSkillRoot();

    /// Finds the present scene's rig. Until then, the four operations below do nothing.
    static Ref<GameObject> GetBattleCameraRoot();
    static void ActiveTouchCamera(bool active);
    static void ActiveBattleCamera(bool active);
    /// The rig's nodes are numbered from 1 to 10, without a 4.
    static void CameraLookAtPos(int positionId, bool immediate = false);
    static void CameraLookAtActor(OrvoActorCtrl& actor, bool evolution);

    /// Spawns from the pool of that name, which keeps the parent it was made with. Without `prefab`, a new pool takes
    /// the template of that name. With a `releaseTime` of 0 the effect stays until it is released.
    static Ref<GameBase::PoolCtrl> CreateEffect(const std::string& name, const Ref<GameObject>& positionNode = nullptr,
                                                bool follow = false, float releaseTime = kEffectReleaseTime,
                                                bool allowPause = false, const Ref<GameObject>& prefab = nullptr);
    static Ref<GameBase::PoolCtrl> PlayEffectOnPosition(const std::string& name, float x, float y, float z,
                                                        float releaseTime = kEffectReleaseTime);
    /// A timeline shows its effects only if its pool was preloaded.
    static Ref<OrvoCmtTimeLineCtrl> PlayTimeLine(const std::string& name, const Ref<GameObject>& owner,
                                                 const Ref<GameObject>& target, PlayTimeLineMode mode,
                                                 bool fromLoopStart = false,
                                                 CameraAnimMode cameraMode = CameraAnimMode::PLAY);

    static void Pause(bool paused);
    static void StopAllTimeLine() { OnStop().Fire(); }
    /// Stops the timelines, and destroys every pool.
    static void Clear();
    /// Stops the timelines, and lets every pool take its objects back.
    static void Release();

    static Signal<bool>& OnPause();
    static Signal<>& OnStop();
    /// Only `Pause` changes it.
    static bool IsPause;

private:
    static void GetBattleCamera();

    static Ref<GameObject> m_kBattleCameraRoot;
    static Ref<BattleCamera> m_kBattleCamera;
    static Ref<TouchCamera> m_kTouchCamera;
    static const engine::ClassState kClassState;
};
