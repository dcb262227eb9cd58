#pragma once

#include <functional>

#include "core/pools/game_object_pool.h"

namespace GameBase {

/// The base of pooled components: gives its object back on request, or after a time.
class PoolCtrl : public Component {
public:
    struct ReleaseFunc : engine::Callback<bool(Ref<GameObject>)> {
        using Callback::Callback;
    };

    static void Describe(Fields<PoolCtrl>& fields);

    void SetReleaseFunc(ReleaseFunc _kReleaseFunc) { m_kReleaseFunc = std::move(_kReleaseFunc); }
    /// Makes the release callback the pool's `UnSpawn`.
    void ReleaseTo(const PoolPtr& _kPool);
    bool IsInitialized() const { return m_bInitialized; }

    virtual void Initialize(bool _bAllowPause);
    virtual void Release();
    /// After that much time; at once for 0.
    virtual void Release(float _fReleaseTime);
    /// Runs each frame with the scaled frame time. False, with nothing done, while a battle pause holds the object.
    virtual bool OnUpdate(float _fDeltaTime);

    bool AllowPause = true;

    /// The battle presentation's pause flag. The application fills it in.
    static std::function<bool()> IsBattlePaused;

protected:
    void OnFrame() override;

private:
    ReleaseFunc m_kReleaseFunc;
    bool m_bInitialized = false;
    float m_fReleaseTime = 0;
};

}  // namespace GameBase
