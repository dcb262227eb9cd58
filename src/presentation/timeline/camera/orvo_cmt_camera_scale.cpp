#include "core/timers/timer_mgr.h"
#include "presentation/timeline/orvo_cmt_base.h"
#include "world/cameras/camera_module.h"
#include "world/cameras/module/camera_scale_timer.h"

using GameBase::CameraScaleTimer;

namespace {

/// Zooms the field of view and back, for the player's side only. Unfinished timers go on in the next run.
class OrvoCmtCameraScale : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtCameraScale>& fields) {
        fields.Include<OrvoCmtBase>()
            .Add("Fov", &OrvoCmtCameraScale::Fov)
            .Add("FirstMotionDuration", &OrvoCmtCameraScale::FirstMotionDuration)
            .Add("LastMotionDuration", &OrvoCmtCameraScale::LastMotionDuration);
    }

private:
    bool CanPlay() const override { return IsOnPlayerSide(); }

    void OnPlay() override {
        const bool isHalfEach = FirstMotionDuration == 0 && LastMotionDuration == 0;
        const float zoomTime = isHalfEach ? GetDuration() / 2 : FirstMotionDuration;
        const float backTime = isHalfEach ? GetDuration() / 2 : LastMotionDuration;

        // The zoom saves the field of view that the other timer goes back to.
        const auto zoom = std::make_shared<CameraScaleTimer>(0, Fov, zoomTime);
        const auto back = std::make_shared<CameraScaleTimer>(GetDuration() - backTime, backTime);
        m_kTimerMgr.AddTimer(isHalfEach ? back : zoom);
        m_kTimerMgr.AddTimer(isHalfEach ? zoom : back);
    }

    void OnStep(float deltaTime) override { m_kTimerMgr.OnUpdate(deltaTime); }

    void OnStop(bool) override {
        if (const auto module = CameraModule::Find()) module->Fov = module->LoadFov();
    }

    float Fov = 1;
    float FirstMotionDuration = 0;
    float LastMotionDuration = 0;
    GameBase::TimerMgr m_kTimerMgr;
};

const RegisterComponent<OrvoCmtCameraScale> kType("OrvoCmtCameraScale");

}  // namespace
