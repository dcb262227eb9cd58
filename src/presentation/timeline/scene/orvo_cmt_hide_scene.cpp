/*
 * Dips the screen to black twice, hiding the scene's decoration in the first dip and restoring it
 * in the second. Hide answers play, pause and stop, while OnStep drives both dips through Fade.
 * HideScene does the switch and keeps the hidden object, so that the same one is shown again.
 */
#include "platform/scene/scene_manager.h"
#include "presentation/timeline/orvo_cmt_base.h"
#include "presentation/timeline/scene/orvo_cam_plane_ctrl.h"

namespace {

constexpr std::string_view HideNodeName = "Scene_Transition";

Ref<GameObject> FindDecoration() {
    const auto roots = engine::Scenes().GetActiveScene().GetRootGameObjects();
    // Searched from the back, so the last matching root wins.
    const auto found = std::find_if(roots.rbegin(), roots.rend(), [](const Ref<GameObject>& root) {
        return root->GetName() == HideNodeName && !root->IsHidden();
    });
    return found == roots.rend() ? nullptr : *found;
}

/// Takes the scene's decoration away behind a dip to black, and brings it back behind another.
class OrvoCmtHideScene : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtHideScene>& fields) {
        fields.Include<OrvoCmtBase>().Add("FadeTime", &OrvoCmtHideScene::FadeTime);
    }

private:
    void OnInit() override {
        m_fSwitchBackTime = End - FadeTime;
        m_kPlaneCtrl.Init();
    }

    void OnPlay() override { Hide(true); }
    void OnPauseChanged(bool paused) override { Hide(!paused); }
    void OnStop(bool) override { Hide(false); }

    void OnStep(float) override {
        if (FadeTime <= 0) return;
        // With FadeTime 1 and End 5, steps before 4 fade around 0.5 and later ones around 4.5.
        const bool hiding = m_fCurTime < m_fSwitchBackTime;
        Fade(hiding ? 0 : m_fSwitchBackTime, hiding);
    }

    void Hide(bool hiding) {
        m_kPlaneCtrl.ShowPlane(hiding);
        // A pause has restored the decoration, so the next step past the dark point must hide it
        // again.
        if (hiding) m_bIsHidden = false;
        if (!hiding || FadeTime <= 0) HideScene(hiding);
    }

    /// The switch is made at the darkest moment.
    void Fade(float begin, bool hiding) {
        const float half = FadeTime / 2;
        const float darkest = begin + half;
        if (m_fCurTime >= darkest) HideScene(hiding);
        // Between the dips the ratio exceeds 1, so a clear plane there relies on Lerp clamping it.
        m_kPlaneCtrl.SetAlpha(Mathf::Lerp(1, 0, std::abs(m_fCurTime - darkest) / half));
    }

    void HideScene(bool hiding) {
        if (!hiding) {
            if (const auto decoration = std::exchange(_transitionGo, nullptr)) decoration->SetActive(true);
            m_kPlaneCtrl.SetAlpha(0);
        } else if (!std::exchange(m_bIsHidden, true)) {
            m_kPlaneCtrl.SetAlpha(1);
            _transitionGo = FindDecoration();
            if (_transitionGo) _transitionGo->SetActive(false);
        }
    }

    float FadeTime = 0;
    float m_fSwitchBackTime = 0;  // on the command's clock, so a later `Start` delays the return by as much
    OrvoCamPlaneCtrl m_kPlaneCtrl;
    Ref<GameObject> _transitionGo;
    bool m_bIsHidden = false;
};

const RegisterComponent<OrvoCmtHideScene> kType("OrvoCmtHideScene");

}  // namespace
