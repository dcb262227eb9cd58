#pragma once

#include <map>

#include "core/bundles/bundle_hooks.h"
#include "presentation/timeline/orvo_cmt_base.h"

/// A command that shows one effect while it plays, out of a pool of its own.
class EffectCommand : public OrvoCmtBase {
public:
    static void Describe(Fields<EffectCommand>& fields);

    void PreloadSync() override;
    std::optional<std::string> GetPrefabName() const override;

protected:
    bool HasPool() const { return m_kPrefabPool != nullptr; }
    /// Throws when the timeline was not preloaded. With `allowPause` a battle pause holds a delayed release.
    Transform& SpawnEffect(bool allowPause = false);
    /// None unless the command plays.
    Ref<GameObject> GetEffect() const { return m_kEffectPoolCtrl ? &m_kEffectPoolCtrl->gameObject() : nullptr; }

    /// The effect is about to go back to its pool, and its particles have been stopped.
    virtual void OnEffectEnding(GameObject& /*effect*/) {}

    float DelayReleaseTime = 0;  // lets the last particles run out, unless the stop is forced

private:
    void OnPauseChanged(bool paused) override;
    void OnStop(bool force) override;
    void OnDestroy() override { ClearPrefabPool(); }

    GameBase::PoolPtr CreatePoolByPrefab(const std::string& prefabName, PoolRootType root) const;
    void ClearPrefabPool();
    /// Freezes or resumes all that moves in the effect.
    void PasuseEffect(GameObject& effect, bool paused);

    Ref<GameObject> Prefab;
    GameBase::PoolPtr m_kPrefabPool;
    Ref<GameBase::PoolCtrl> m_kEffectPoolCtrl;
    std::map<int, float> m_kPauseTrailMap;  // the times of frozen trails, by instance id
};
