/*
 * Loads materials from JSON and shaders from their text. LoadMaterial reads the values into a
 * MaterialFile, finds the shader by a separate step, and then sets the values one by one on a new
 * material.
 */
#include "platform/assets/asset_type.h"
#include "platform/render/materials/material.h"
#include "platform/scene/fields/fields.h"

namespace engine {
namespace {

struct MaterialFile {
    static void Describe(Fields<MaterialFile>& fields) {
        fields.Add("renderQueue", &MaterialFile::renderQueue)
            .Add("floats", &MaterialFile::floats)
            .Add("vectors", &MaterialFile::vectors)
            .Add("colors", &MaterialFile::colors)
            .Add("textures", &MaterialFile::textures);
    }

    // Left at -1, the material goes by its shader's queue.
    int renderQueue = -1;
    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, Color> colors;
    std::map<std::string, Ref<Texture>> textures;
};

/// A built-in shader goes by its name, any other by a reference to its file.
Ref<Shader> ReadShader(const FieldReader& reader) {
    const std::string name = reader.ReadText();
    // Built-in names are tried first, so the text is taken as a reference only when no built-in
    // shader has that name.
    return Shader::IsBuiltIn(name) ? Shader::Find(name) : reader.ReadReference(ObjectKind::Of<Shader>()).As<Shader>();
}

void LoadMaterial(AssetFile& file) {
    const FieldReader document = file.ReadJson();
    MaterialFile values;
    // "shader" is passed separately because MaterialFile has no such field; ReadShader takes it
    // from the document below.
    FieldsOf<MaterialFile>().Read(values, document, {"shader"});

    const Ref<Material> material = file.Add(Material::Create(ReadShader(document["shader"])));
    material->SetRenderQueue(values.renderQueue);
    for (const auto& [name, value] : values.floats) material->SetFloat(name, value);
    for (const auto& [name, value] : values.vectors) material->SetVector(name, value);
    // Colors, vectors, floats and textures share one map in the material, so the order of these
    // loops decides: a name given under both "vectors" and "colors" ends up with the color.
    for (const auto& [name, value] : values.colors) material->SetColor(name, value);
    for (const auto& [name, value] : values.textures) material->SetTexture(name, value);
}

void LoadShader(AssetFile& file) {
    file.Add(Shader::Create(file.GetText(), file.GetSource()));
}

const RegisterAssetType<Material> kMaterialFiles({".material.json"}, LoadMaterial);
const RegisterAssetType<Shader> kShaderFiles({".glsl"}, LoadShader);

}  // namespace
}  // namespace engine
