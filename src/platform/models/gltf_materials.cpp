/*
 * Turns a glTF file's materials and textures into engine ones on first request and caches them by
 * glTF index. Get picks a shader, adds the new material to the asset file and has Fill copy
 * colours, cutoff and culling into it. Fill fetches the base colour texture through GetTexture, so
 * materials that name the same texture share one.
 */
#include "platform/models/gltf_materials.h"

namespace engine {
namespace {

constexpr float kCullOff = 0;

// MASK counts as not blended here: such a material keeps kLit or kUnlit and gains its cutoff in
// Fill.
std::string_view ShaderFor(const tinygltf::Material& material) {
    const bool isBlended = material.alphaMode == "BLEND";
    if (material.extensions.contains("KHR_materials_unlit")) {
        return isBlended ? ShaderNames::kTransparent : ShaderNames::kUnlit;
    }
    return isBlended ? ShaderNames::kLitTransparent : ShaderNames::kLit;
}

}  // namespace

Ref<Material> GltfMaterials::Get(int index) {
    if (index < 0) return Material::Default(ShaderNames::kLit);
    // This refers to the map's own entry, so the assignment below fills the cache. If EntryAt
    // throws, the entry stays empty and a later call tries again.
    Ref<Material>& material = m_Materials[index];
    if (material) return material;
    const tinygltf::Material& source = EntryAt(m_Document->materials, index, "material");
    material = m_File.Add(Material::Create(ShaderFor(source)), NameOr(source.name, "Material", index));
    Fill(*material, source);
    return material;
}

void GltfMaterials::Fill(Material& material, const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    material.SetMainColor(FromLinear(ToVector(surface.baseColorFactor, {1, 1, 1, 1})));
    if (surface.baseColorTexture.index >= 0) material.SetMainTexture(GetTexture(surface.baseColorTexture.index));
    // The factor of an emission map would light the whole surface.
    if (source.emissiveTexture.index < 0) {
        material.SetColor("_EmissionColor", FromLinear(ToVector(source.emissiveFactor, {0, 0, 0, 1})));
    }
    if (source.alphaMode == "MASK") material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
    if (source.doubleSided) material.SetFloat("_Cull", kCullOff);
}

Ref<Texture2D> GltfMaterials::GetTexture(int index) {
    Ref<Texture2D>& texture = m_Textures[index];
    if (texture) return texture;
    const tinygltf::Texture& source = EntryAt(m_Document->textures, index, "texture");
    // A default Sampler repeats and names no filter, which gives Repeat and Bilinear below.
    const tinygltf::Sampler sampler =
        source.sampler < 0 ? tinygltf::Sampler() : EntryAt(m_Document->samplers, source.sampler, "sampler");
    // The name comes from the image, but the number in a fallback such as "Texture2" is the
    // texture's index. A texture without an image has a negative source and throws here, before
    // ReadImage.
    const std::string name = NameOr(EntryAt(m_Document->images, source.source, "image").name, "Texture", index);

    texture = m_File.Add(Texture2D::Decode(m_Document.ReadImage(source.source), name), name);
    texture->wrapMode = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? TextureWrap::Clamp : TextureWrap::Repeat;
    texture->filterMode =
        sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? FilterMode::Point : FilterMode::Bilinear;
    texture->SetMipmaps(true);
    return texture;
}

}  // namespace engine
