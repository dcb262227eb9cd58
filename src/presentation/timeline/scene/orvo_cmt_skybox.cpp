/*
 * Swaps the render settings' skybox while the command plays and puts the earlier one back on stop.
 */
#include "platform/render/lighting/render_settings.h"
#include "platform/render/materials/material.h"
#include "presentation/timeline/orvo_cmt_base.h"

using namespace engine;

namespace {

void ChangeSky(const Ref<Material>& sky) {
    RenderSettings& settings = Single<RenderSettings>();
    // An unchanged sky needs no environment update.
    if (settings.skybox == sky) return;
    settings.skybox = sky;
    settings.UpdateEnvironment();
}

/// Shows another sky.
class OrvoCmtSkybox : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtSkybox>& fields) {
        fields.Include<OrvoCmtBase>().Add("Skybox", &OrvoCmtSkybox::Skybox);
    }

private:
    // OnPlay overwrites the setting, so the sky to return to is kept beforehand.
    void OnInit() override { m_kRawMat = Single<RenderSettings>().skybox; }
    void OnPlay() override { ChangeSky(Skybox); }
    void OnStop(bool) override { ChangeSky(m_kRawMat); }

    Ref<Material> Skybox;
    Ref<Material> m_kRawMat;
};

const RegisterComponent<OrvoCmtSkybox> kType("OrvoCmtSkybox");

}  // namespace
