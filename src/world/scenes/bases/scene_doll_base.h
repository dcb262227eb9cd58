#pragma once

#include <map>

#include "world/characters/dolls/doll_control.h"

/// The base of the scene controllers: it keeps their dolls by node name, and runs their timers.
class SceneDollBase : public Component {
public:
    /// Added to a node name, it gives the doll's key and the name of its object.
    static constexpr const char* kDollSuffix = "_doll";

    /// Clears every timer and releases every doll.
    void ReleaseAll();

    void SetDelayTimeCallback(float delay, const engine::Action<>& action);
    /// At the next frame and then once a period, until the timer is stopped.
    GameBase::TimerPtr SetCDTimeCallback(float period, const engine::Action<>& action);
    void SetCDTimeCallbackWithDelay(float delay, float period, const engine::Action<>& action);

protected:
    /// An override of either must call it.
    void OnFrame() override;
    void OnDestroy() override;

    /// `position` is in the root's space. A known node name gives its doll as it is, and `onLoaded` never runs.
    Ref<DollControl> AddModelDollAsync(const std::string& modelName, int modelScale, const std::string& nodeName,
                                       const Ref<Transform>& root, Vector3 position, DollTypeEnum dollType,
                                       bool addAgent, bool isUIShow, bool addCollider,
                                       const DollControl::LoadDone& onLoaded);
    /// A doll that is still loading is released once its model has come, whatever `release` says.
    void RemoveModelDoll(const std::string& name, bool addSuffix, bool release);
    void ClearAllModeDoll();
    void UpdateRemoveDoll();
    /// By the node name without its suffix.
    Ref<DollControl> _GetDoll(const std::string& dollId) const;

    std::map<std::string, Ref<DollControl>> m_DollCtrlDic;
    std::vector<Ref<DollControl>> m_DollCtrlRemoveList;
    GameBase::TimerMgr m_kTimerMgr;
};
