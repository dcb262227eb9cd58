/*
 * Keeps a scene's dolls in a map under suffixed node names and drives its timers from OnFrame. A
 * doll removed before its actor control exists moves to a waiting list, which UpdateRemoveDoll
 * checks each frame until the doll can be released. Derived controllers share the map, the list
 * and the timer manager.
 */
#include "world/scenes/bases/scene_doll_base.h"

namespace {

const RegisterComponent<SceneDollBase> kSceneDollBaseType("SceneDollBase");

constexpr float kForever = -1;

}  // namespace

void SceneDollBase::OnFrame() {
    // Timers run first, so a doll that a timer callback removes is already looked at by
    // UpdateRemoveDoll in the same frame.
    m_kTimerMgr.OnUpdate(Time::GetDeltaTime());
    UpdateRemoveDoll();
}

void SceneDollBase::OnDestroy() {
    ReleaseAll();
}

void SceneDollBase::ReleaseAll() {
    m_kTimerMgr.Clear();
    ClearAllModeDoll();
}

void SceneDollBase::SetDelayTimeCallback(float delay, const engine::Action<>& action) {
    m_kTimerMgr.Wait(delay, action);
}

GameBase::TimerPtr SceneDollBase::SetCDTimeCallback(float period, const engine::Action<>& action) {
    return m_kTimerMgr.Wait(0, kForever, period, action);
}

void SceneDollBase::SetCDTimeCallbackWithDelay(float delay, float period, const engine::Action<>& action) {
    m_kTimerMgr.Wait(delay, kForever, period, action);
}

Ref<DollControl> SceneDollBase::_GetDoll(const std::string& dollId) const {
    // The map's keys carry the suffix: "guard" is looked up as "guard_doll".
    const auto found = m_DollCtrlDic.find(dollId + kDollSuffix);
    return found == m_DollCtrlDic.end() ? nullptr : found->second;
}

Ref<DollControl> SceneDollBase::AddModelDollAsync(const std::string& modelName, int modelScale,
                                                  const std::string& nodeName, const Ref<Transform>& root,
                                                  Vector3 position, DollTypeEnum dollType, bool addAgent, bool isUIShow,
                                                  bool addCollider, const DollControl::LoadDone& onLoaded) {
    if (const Ref<DollControl> known = _GetDoll(nodeName)) return known;
    const std::string key = nodeName + kDollSuffix;
    const Vector3 euler = root ? root->GetLocalEulerAngles() : Vector3::Zero();
    const Ref<DollControl> doll = DollControl::CreateDollAsync(modelName, modelScale, key, root, position, euler,
                                                               dollType, addAgent, isUIShow, addCollider, onLoaded);
    // Entered at once, before the model has loaded, so that a second request for the name finds
    // this doll and does not load another. Assignment also replaces an entry that held no doll.
    m_DollCtrlDic[key] = doll;
    return doll;
}

void SceneDollBase::RemoveModelDoll(const std::string& name, bool addSuffix, bool release) {
    // Callers may hold either form of the name: "guard" with addSuffix and "guard_doll" without it
    // reach the same entry.
    const auto entry = m_DollCtrlDic.extract(addSuffix ? name + kDollSuffix : name);
    const Ref<DollControl> doll = entry ? entry.mapped() : nullptr;
    if (!doll) return;
    // No actor control means that the model is still loading. A loaded doll with `release` false
    // just leaves the map, and its release is up to the caller.
    if (!doll->GetActorCtrl()) {
        m_DollCtrlRemoveList.push_back(doll);
    } else if (release) {
        doll->Release();
    }
}

void SceneDollBase::ClearAllModeDoll() {
    // The map is emptied before the first Release, so changes to it during a release cannot
    // disturb this loop.
    for (const auto& [key, doll] : std::exchange(m_DollCtrlDic, {})) {
        if (doll) doll->Release();
    }
}

void SceneDollBase::UpdateRemoveDoll() {
    // The loop walks the old list while dolls that must wait go into the emptied member. Pushing
    // into the list being walked could invalidate its iterators.
    for (const Ref<DollControl>& doll : std::exchange(m_DollCtrlRemoveList, {})) {
        if (!doll) continue;
        if (doll->GetActorCtrl()) {
            doll->Release();
        } else {
            m_DollCtrlRemoveList.push_back(doll);
        }
    }
}
