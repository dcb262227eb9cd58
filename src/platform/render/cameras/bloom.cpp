/*
 * Adds a glow to a picture in steps that share one material: the bright parts go into a small
 * texture, that is blurred along x and then along y, and the result is laid over the source in the
 * target. Each value is set just before the first blit that needs it.
 */
#include "platform/render/cameras/bloom.h"

#include "platform/render/graphics.h"
#include "platform/render/textures/temporary_texture.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

const RegisterComponent<Bloom> kBloomType("Bloom");

constexpr int kShrink = 4;
// These are the pass numbers given to `Blit`, so their order must match the shader's passes.
enum Pass { kBrightPass, kBlurPass, kAddPass };

}  // namespace

void Bloom::Describe(Fields<Bloom>& fields) {
    fields.Add("threshold", &Bloom::threshold).Add("intensity", &Bloom::intensity).Add("blurSize", &Bloom::blurSize);
}

void Bloom::Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) {
    // 1920 by 1080 gives 480 by 270; a source 3 wide gives 3 / 4 = 0, which is raised to 1.
    const RenderTextureSettings small{std::max(source->GetWidth() / kShrink, 1),
                                      std::max(source->GetHeight() / kShrink, 1)};
    const TemporaryTexture glow(small);
    const TemporaryTexture halfBlurred(small);
    const Ref<Material> material = Material::Default(ShaderNames::kBloom);

    material->SetFloat("_Threshold", threshold);
    Graphics::Blit(source, glow.Get(), material, kBrightPass);

    // The blur goes by way of a second texture because a pass must not read the texture it draws
    // into; the result ends up in `glow` again.
    material->SetVector("_Direction", {blurSize, 0, 0, 0});
    Graphics::Blit(glow.Get(), halfBlurred.Get(), material, kBlurPass);
    material->SetVector("_Direction", {0, blurSize, 0, 0});
    Graphics::Blit(halfBlurred.Get(), glow.Get(), material, kBlurPass);

    material->SetFloat("_Intensity", intensity);
    material->SetTexture("_Glow", glow.Get());
    Graphics::Blit(source, target, material, kAddPass);
}

}  // namespace engine
