/*
 * Registers the Light component, names its fields and keeps enabled lights in EnabledList<Light>,
 * which is where LightSet::Choose looks for them. A light joins in OnEnabled and leaves in
 * OnDisabled, so a disabled one is no candidate.
 */
#include "platform/render/lighting/light.h"

#include "platform/render/pipeline/enabled_list.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

const RegisterComponent<Light> kLightType("Light");

}  // namespace

EnumNames NamesOf(LightType) {
    return {{"Directional", LightType::Directional}, {"Point", LightType::Point}};
}

void Light::Describe(Fields<Light>& fields) {
    fields.Add("lightType", &Light::type)
        .Add("color", &Light::color)
        .Add("intensity", &Light::intensity)
        .Add("range", &Light::range)
        .Add("cullingMask", &Light::cullingMask);
}

void Light::OnEnabled() {
    EnabledList<Light>::Join(this);
}

void Light::OnDisabled() {
    EnabledList<Light>::Leave(this);
}

}  // namespace engine
