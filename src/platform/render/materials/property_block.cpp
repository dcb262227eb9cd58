/*
 * Stores shader values by name and reads them back by kind. The typed getters go through the
 * virtual Find, so a subclass that looks further, as Material does, changes what they return
 * without overriding them.
 */
#include "platform/render/materials/property_block.h"

namespace engine {
namespace {

template <class T>
T ValueOrZero(const ShaderValue* value) {
    // std::get_if gives null for a null pointer as well as for another kind, so a missing value
    // needs no check of its own.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : T{};
}

}  // namespace

void ShaderValues::Set(std::string_view name, ShaderValue value) {
    m_Values.insert_or_assign(std::string(name), std::move(value));
}

const ShaderValue* ShaderValues::Find(std::string_view name) const {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? nullptr : &found->second;
}

float ShaderValues::GetFloat(std::string_view name) const {
    return ValueOrZero<float>(Find(name));
}

int ShaderValues::GetInt(std::string_view name) const {
    return Mathf::TruncateToInt(GetFloat(name));
}

Vector4 ShaderValues::GetVector(std::string_view name) const {
    return ValueOrZero<Vector4>(Find(name));
}

Color ShaderValues::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Ref<Texture> ShaderValues::GetTexture(std::string_view name) const {
    return ValueOrZero<Ref<Texture>>(Find(name));
}

}  // namespace engine
