/*
 * Binds shaders, materials and property blocks. Material and MaterialPropertyBlock share one set
 * of named shader values, which BindShaderValues adds to both tables, while values that belong to
 * no single material are set through Shader::Globals.
 */
#include "binding/binding.h"
#include "platform/render/materials/material.h"

using namespace engine;

namespace {

// T needs these twelve methods under the same names. Float arrays can be set but have no getter in
// this list.
template <class T>
void BindShaderValues(script::TableBuilder<T> table) {
    table.Method("HasProperty", &T::HasProperty)
        .Method("GetFloat", &T::GetFloat)
        .Method("GetInt", &T::GetInt)
        .Method("GetVector", &T::GetVector)
        .Method("GetColor", &T::GetColor)
        .Method("GetTexture", &T::GetTexture)
        .Method("SetFloat", &T::SetFloat)
        .Method("SetInt", &T::SetInt)
        .Method("SetVector", &T::SetVector)
        .Method("SetColor", &T::SetColor)
        .Method("SetTexture", &T::SetTexture)
        .Method("SetFloatArray", &T::SetFloatArray);
}

// Value cannot be left to deduction when the function's address is taken, so each binding names
// it, and that type decides what the script argument is converted to.
template <class Value>
void SetGlobal(std::string_view name, Value value) {
    Shader::Globals().Set(name, std::move(value));
}

void BindMaterials(script::Module& module) {
    // Colours have their own lambda because they go through SetColor, while the other types are
    // passed to Set.
    module.Class<Shader, Object>("OrvoEngine.Shader")
        .Function("Find", Shader::Find)
        .Function("SetGlobalFloat", SetGlobal<float>)
        .Function("SetGlobalVector", SetGlobal<Vector4>)
        .Function("SetGlobalTexture", SetGlobal<Ref<Texture>>)
        .Function("SetGlobalFloatArray", SetGlobal<std::vector<float>>)
        .Function("SetGlobalColor",
                  [](std::string_view name, Color color) { Shader::Globals().SetColor(name, color); });
    // New has two forms, told apart by the argument: a Shader gives a new material made from it,
    // and a Material gives a copy. The chain yields the builder that BindShaderValues then
    // extends.
    BindShaderValues(
        module.Class<Material, Object>("OrvoEngine.Material")
            .Function("New", [](Shader& shader) { return Material::Create(Ref(&shader)); })
            .Function("New", [](Material& original) { return original.Copy(); })
            .Property("shader", &Material::GetShader, &Material::SetShader)
            .Property("renderQueue", &Material::GetRenderQueue, &Material::SetRenderQueue)
            .Property("color", &Material::GetMainColor, &Material::SetMainColor)
            .Property("mainTexture", &Material::GetMainTexture, &Material::SetMainTexture)
            .Property("mainTextureScale", &Material::GetMainTextureScale, &Material::SetMainTextureScale)
            .Property("mainTextureOffset", &Material::GetMainTextureOffset, &Material::SetMainTextureOffset));
    // Unlike a material, a block is made with a plain constructor and has no Object base.
    BindShaderValues(module.Class<MaterialPropertyBlock>("OrvoEngine.MaterialPropertyBlock")
                         .Constructor<>()
                         .Property("isEmpty", &MaterialPropertyBlock::IsEmpty)
                         .Method("Clear", &MaterialPropertyBlock::Clear));
}

const RegisterBinding kMaterialsBinding(BindMaterials);

}  // namespace
