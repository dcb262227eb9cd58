#pragma once

#include <map>

#include "platform/models/gltf_document.h"
#include "platform/render/materials/material.h"
#include "platform/render/textures/texture2d.h"

namespace engine {

/// Makes a model's materials and textures as they are asked for, and adds them to its file.
class GltfMaterials {
public:
    GltfMaterials(const GltfDocument& document, AssetFile& file) : m_Document(document), m_File(file) {}

    /// A negative index means the default material.
    Ref<Material> Get(int index);

private:
    void Fill(Material& material, const tinygltf::Material& source);
    Ref<Texture2D> GetTexture(int index);

    const GltfDocument& m_Document;
    AssetFile& m_File;
    std::map<int, Ref<Material>> m_Materials;
    std::map<int, Ref<Texture2D>> m_Textures;
};

}  // namespace engine
