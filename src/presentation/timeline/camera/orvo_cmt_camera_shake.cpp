#include "core/timers/timer_mgr.h"
#include "presentation/timeline/orvo_cmt_base.h"
#include "world/cameras/module/camera_shake_timer.h"

using namespace GameBase;

namespace {

/// Shakes the camera. The shake runs to its end after the command has stopped, unless the whole run ends.
class OrvoCmtCameraShake : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtCameraShake>& fields) {
        fields.Include<OrvoCmtBase>()
            .Add("ShakeType", &OrvoCmtCameraShake::ShakeType)
            .Add("Amplitude", &OrvoCmtCameraShake::Amplitude)
            .Add("Frequency", &OrvoCmtCameraShake::Frequency)
            .Add("Acceleration", &OrvoCmtCameraShake::Acceleration);
    }

private:
    void OnPlay() override {
        m_kTimerMgr.AddTimer(
            std::make_shared<CameraShakeTimer>(0, GetDuration(), ShakeType, Amplitude, Frequency, Acceleration));
    }

    void OnFrame() override {
        if (!IsPause()) m_kTimerMgr.OnUpdate(Time::GetDeltaTime());
    }

    void OnDisabled() override {
        m_kTimerMgr.Foreach([](Timer& shake) { shake.Stop(); });
        m_kTimerMgr.Clear();
    }

    eShakeType ShakeType = eShakeType::UpAndDown;
    float Amplitude = 1;
    float Frequency = 1;     // cycles a second
    float Acceleration = 0;  // of the amplitude, each second
    TimerMgr m_kTimerMgr;
};

const RegisterComponent<OrvoCmtCameraShake> kType("OrvoCmtCameraShake");

}  // namespace
