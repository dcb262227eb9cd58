#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/textures/texture.h"

namespace engine {

/// Colours are held as vectors.
using ShaderValue = std::variant<float, Vector4, Matrix4x4, std::vector<float>, Ref<Texture>>;

/// Values for a shader's uniforms, by name. Reading a missing value, or one of another kind, gives zero or none.
class ShaderValues {
public:
    virtual ~ShaderValues() = default;

    void Set(std::string_view name, ShaderValue value);
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vector4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { Set(name, value); }
    void SetFloatArray(std::string_view name, std::vector<float> values) { Set(name, std::move(values)); }
    void SetTexture(std::string_view name, Ref<Texture> texture) { Set(name, texture); }

    virtual const ShaderValue* Find(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    bool IsEmpty() const { return m_Values.empty(); }
    void Clear() { m_Values.clear(); }

private:
    std::map<std::string, ShaderValue, std::less<>> m_Values;
};

/// Values that take the place of a material's for one renderer, without copying the material.
class MaterialPropertyBlock : public ShaderValues {};

}  // namespace engine
