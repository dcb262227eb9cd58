/*
 * Hands its grading values to the grading shader's material and draws the source through it into
 * the target in a single blit.
 */
#include "platform/render/cameras/post_process_layer.h"

#include "platform/render/graphics.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

const RegisterComponent<PostProcessLayer> kPostProcessLayerType("PostProcessLayer");

}  // namespace

void PostProcessLayer::Describe(Fields<PostProcessLayer>& fields) {
    fields.Add("tint", &PostProcessLayer::tint)
        .Add("contrast", &PostProcessLayer::contrast)
        .Add("saturation", &PostProcessLayer::saturation)
        .Add("vignette", &PostProcessLayer::vignette);
}

void PostProcessLayer::Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) {
    const Ref<Material> material = Material::Default(ShaderNames::kGrading);
    // All four values are set at each call, before the blit, so the picture does not depend on
    // what the material held from an earlier use.
    material->SetColor("_Tint", tint);
    material->SetFloat("_Contrast", contrast);
    material->SetFloat("_Saturation", saturation);
    material->SetFloat("_Vignette", vignette);
    Graphics::Blit(source, target, material);
}

}  // namespace engine
