/*
 * Pairs a shader with the material's own values and falls back to the shader where nothing is set.
 * Overriding Find is what lets the inherited getters and HasProperty see the shader's defaults,
 * while FindOwn passes them by.
 */
#include "platform/render/materials/material.h"

#include "platform/base/error.h"
#include "platform/base/single.h"

namespace engine {
namespace {

constexpr std::string_view kScaleOffset = "_MainTex_ST";

struct DefaultMaterials : std::map<std::string, Ref<Material>, std::less<>> {};

// The scale is in x and y, the offset in z and w. Without the value, scale 1 and offset 0 leave
// texture coordinates unchanged.
Vector4 ScaleOffsetOf(const Material& material) {
    return material.HasProperty(kScaleOffset) ? material.GetVector(kScaleOffset) : Vector4(1, 1, 0, 0);
}

}  // namespace

Material::Material(Ref<Shader> shader) : m_Shader(shader) {
    if (shader) SetName(shader->GetName());
}

Ref<Material> Material::Create(Ref<Shader> shader) {
    return CreateAsset<Material>(shader);
}

Ref<Material> Material::Create(std::string_view shaderName) {
    const Ref<Shader> shader = Shader::Find(shaderName);
    if (!shader) throw Error("there is no shader {0}", shaderName);
    return Create(shader);
}

Ref<Material> Material::Default(std::string_view shaderName) {
    DefaultMaterials& defaults = Single<DefaultMaterials>();
    const auto found = defaults.find(shaderName);
    // An entry whose material or shader tests as empty is not handed out; a new material takes its
    // place in the map.
    if (found != defaults.end() && found->second && found->second->m_Shader) return found->second;
    return defaults[std::string(shaderName)] = Create(shaderName);
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Create(m_Shader);
    // Assigning through the base copies just the material's own values. The shader's defaults are
    // not among them and are still looked up through m_Shader.
    static_cast<ShaderValues&>(*copy) = *this;
    copy->m_RenderQueue = m_RenderQueue;
    copy->SetName(GetName());
    return copy;
}

int Material::GetRenderQueue() const {
    if (m_RenderQueue >= 0) return m_RenderQueue;
    return m_Shader ? m_Shader->GetSource().renderQueue : RenderQueue::kOpaque;
}

const ShaderValue* Material::Find(std::string_view name) const {
    const ShaderValue* own = FindOwn(name);
    // Without a shader, a value that is not set gives null.
    return own || !m_Shader ? own : m_Shader->GetSource().defaults.Find(name);
}

Vector2 Material::GetMainTextureScale() const {
    const Vector4 scaleOffset = ScaleOffsetOf(*this);
    return {scaleOffset.x, scaleOffset.y};
}

void Material::SetMainTextureScale(Vector2 scale) {
    // Both halves live in one vector, so the other half is read first and written back. Offset
    // (0.5, 0) and a new scale of (2, 2) give (2, 2, 0.5, 0).
    const Vector2 offset = GetMainTextureOffset();
    SetVector(kScaleOffset, {scale.x, scale.y, offset.x, offset.y});
}

Vector2 Material::GetMainTextureOffset() const {
    const Vector4 scaleOffset = ScaleOffsetOf(*this);
    return {scaleOffset.z, scaleOffset.w};
}

void Material::SetMainTextureOffset(Vector2 offset) {
    const Vector2 scale = GetMainTextureScale();
    SetVector(kScaleOffset, {scale.x, scale.y, offset.x, offset.y});
}

}  // namespace engine
