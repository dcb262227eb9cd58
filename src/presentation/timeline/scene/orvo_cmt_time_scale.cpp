#include "core/game_manager.h"
#include "presentation/timeline/ramp_command.h"

namespace {

float GameTimeScale() {
    const auto game = OrvoFramework::GameManager::GetInst();
    return game ? game->GetTimeScale() : 1;
}

/// Slows game time down or speeds it up, and with it the timeline and this command's own ramps.
class OrvoCmtTimeScale : public RampCommand {
public:
    static void Describe(Fields<OrvoCmtTimeScale>& fields) {
        fields.Include<RampCommand>().Add("TimeScaleRate", &OrvoCmtTimeScale::TimeScaleRate);
    }

private:
    void OnPlay() override { m_fCurTime = 0; }

    void OnStep(float) override {
        if (const auto weight = RampWeight())
            Time::SetTimeScale(GameTimeScale() * Mathf::Lerp(1, TimeScaleRate, *weight));
    }

    void OnPauseChanged(bool paused) override {
        if (paused) PauseTimeScale = Time::GetTimeScale();
        Time::SetTimeScale(paused ? 1 : PauseTimeScale);
    }

    void OnStop(bool) override { Time::SetTimeScale(GameTimeScale()); }

    float TimeScaleRate = 0;  // times the game's own scale
    float PauseTimeScale = 1;
};

const RegisterComponent<OrvoCmtTimeScale> kType("OrvoCmtTimeScale");

}  // namespace
