#pragma once

#include "platform/render/materials/shader.h"

namespace engine {

/// A shader and the values it draws with; those it does not set are the shader's defaults. Whatever the shader,
/// "_Stencil", "_StencilComp", "_StencilOp", "_ColorMask", "_Cull", "_ZTest" and "_ZWrite" change its render state.
class Material : public Asset, public ShaderValues {
public:
    explicit Material(Ref<Shader> shader);

    static Ref<Material> Create(Ref<Shader> shader);
    /// Throws when there is no such shader.
    static Ref<Material> Create(std::string_view shaderName);
    /// The run's shared material of that shader, with nothing set.
    static Ref<Material> Default(std::string_view shaderName);
    /// Of the same name. The caller destroys it.
    Ref<Material> Copy() const;

    /// A material without a shader draws magenta.
    Ref<Shader> GetShader() const { return m_Shader; }
    void SetShader(Ref<Shader> shader) { m_Shader = shader; }
    /// The shader's, unless one was set; -1 goes back to that.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    const ShaderValue* Find(std::string_view name) const override;
    /// Leaves out the shader's defaults.
    const ShaderValue* FindOwn(std::string_view name) const { return ShaderValues::Find(name); }

    /// "_Color", "_MainTex", and the two halves of "_MainTex_ST".
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    Ref<Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", texture); }
    Vector2 GetMainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);
    Vector2 GetMainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);

private:
    Ref<Shader> m_Shader;
    int m_RenderQueue = -1;
};

}  // namespace engine
