/*
 * Lets a pooled object return itself, at once or by a countdown that runs with the frame.
 * `Initialize` arms it for one use, and a release disarms it before the callback returns the
 * object.
 */
#include "core/pools/pool_ctrl.h"

namespace GameBase {

std::function<bool()> PoolCtrl::IsBattlePaused;

namespace {

const RegisterComponent<PoolCtrl> kPoolCtrlType("PoolCtrl");
const engine::ClassState kPoolCtrlState(PoolCtrl::IsBattlePaused);

}  // namespace

void PoolCtrl::Describe(Fields<PoolCtrl>& fields) {
    fields.Add("AllowPause", &PoolCtrl::AllowPause);
}

void PoolCtrl::ReleaseTo(const PoolPtr& _kPool) {
    // The callback owns a share of the pool, which lives on while this component keeps it, even
    // once the module has dropped the pool.
    SetReleaseFunc([_kPool](const Ref<GameObject>& object) { return _kPool->UnSpawn(object); });
}

void PoolCtrl::Initialize(bool _bAllowPause) {
    m_fReleaseTime = 0;
    m_bInitialized = true;
    AllowPause = _bAllowPause;
}

void PoolCtrl::Release() {
    m_fReleaseTime = 0;
    if (!std::exchange(m_bInitialized, false)) return Log::Error("Release error!{0}", GetName());
    if (!m_kReleaseFunc) return Log::Error("m_kReleaseFunc == null");
    m_kReleaseFunc(gameObject());
}

void PoolCtrl::Release(float _fReleaseTime) {
    m_fReleaseTime = _fReleaseTime;
    // A negative time is stored but never fires, since `OnUpdate` counts down values above 0
    // alone.
    if (_fReleaseTime == 0) Release();
}

void PoolCtrl::OnFrame() {
    OnUpdate(Time::GetDeltaTime());
}

bool PoolCtrl::OnUpdate(float _fDeltaTime) {
    if (AllowPause && IsBattlePaused && IsBattlePaused()) return false;
    if (m_fReleaseTime <= 0) return true;
    // With 0.05 left and frames of 0.02, the time goes 0.03, 0.01, -0.01, and the third frame
    // releases.
    m_fReleaseTime -= _fDeltaTime;
    if (m_fReleaseTime > 0) return true;

    m_fReleaseTime = 0;
    transform().SetLocalPosition(Vector3::Zero());
    transform().SetLocalScale(Vector3::One());
    Release();
    return true;
}

}  // namespace GameBase
