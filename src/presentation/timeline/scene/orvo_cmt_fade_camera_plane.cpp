#include "presentation/timeline/orvo_cmt_base.h"
#include "presentation/timeline/scene/orvo_cam_plane_ctrl.h"

namespace {

/// Darkens the scenery behind the characters, and clears it again.
class OrvoCmtFadeCameraPlane : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtFadeCameraPlane>& fields) {
        fields.Include<OrvoCmtBase>()
            .Add("FadeTime", &OrvoCmtFadeCameraPlane::FadeTime)
            .Add("MinAlpha", &OrvoCmtFadeCameraPlane::MinAlpha);
    }

private:
    void OnInit() override {
        m_fFadeInBegin = End - FadeTime;
        m_kPlaneCtrl.Init();
    }

    void OnPlay() override { m_kPlaneCtrl.ShowPlane(true); }

    void OnStep(float) override {
        if (FadeTime <= 0) return;
        if (m_fCurTime <= FadeTime) {
            m_kPlaneCtrl.SetAlpha(Mathf::Lerp(0, MinAlpha, m_fCurTime / FadeTime));
        } else if (m_fCurTime >= m_fFadeInBegin) {
            m_kPlaneCtrl.SetAlpha(Mathf::Lerp(MinAlpha, 0, (m_fCurTime - m_fFadeInBegin) / FadeTime));
        }
    }

    void OnPauseChanged(bool paused) override { m_kPlaneCtrl.ShowPlane(!paused); }
    void OnStop(bool) override { m_kPlaneCtrl.ShowPlane(false); }

    float FadeTime = 0;
    float MinAlpha = 1;        // the opacity at its darkest
    float m_fFadeInBegin = 0;  // on the command's clock, so a later `Start` delays the fade back by as much
    OrvoCamPlaneCtrl m_kPlaneCtrl;
};

const RegisterComponent<OrvoCmtFadeCameraPlane> kType("OrvoCmtFadeCameraPlane");

}  // namespace
