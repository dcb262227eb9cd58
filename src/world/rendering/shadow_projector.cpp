/*
 * Passes a scene's shadow settings to the shared module. Apply sends the whole set and not just
 * the changed value, together with this component as the current configuration.
 */
#include "world/rendering/shadow_projector.h"

#include "world/rendering/shadow_projector_module.h"

namespace {

const RegisterComponent<ShadowProjector> kShadowProjectorType("ShadowProjector");

}  // namespace

void ShadowProjector::Describe(Fields<ShadowProjector>& fields) {
    fields.Add("m_LightObject", &ShadowProjector::m_LightObject)
        .Add("m_TextureWidth", &ShadowProjector::m_TextureWidth)
        .Add("m_TextureHeight", &ShadowProjector::m_TextureHeight)
        .Add("m_ShadowFactor", &ShadowProjector::m_ShadowFactor)
        .Add("m_bulerWidth", &ShadowProjector::m_bulerWidth);
}

void ShadowProjector::Apply() {
    const Ref<Transform> parent = transform().GetParent();
    Log::Info("[ShadowProjector]OnEnable:{0},{1}", parent ? parent->GetName() : "root",
              m_LightObject ? m_LightObject->GetName() : "not set lightObject");
    // Without a light object its own object goes in, so that the module turns its camera like this
    // component's transform and does not look for a light by name.
    ShadowProjectorModule::SetProperty(m_LightObject ? m_LightObject : Ref(&gameObject()),
                                       static_cast<int>(m_TextureWidth), static_cast<int>(m_TextureHeight),
                                       m_bulerWidth, m_ShadowFactor, this);
}
