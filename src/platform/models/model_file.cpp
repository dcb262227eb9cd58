/*
 * Loads .gltf and .glb files as assets. Constructing a ModelImporter parses the file and builds
 * the node template; Run then gives a renderer to each scene node that has a mesh, and adds a clip
 * to the root for each animation. Meshes, materials and textures are made when a node first needs
 * them, so those used only outside the scene are not imported.
 */
#include "platform/animation/animation.h"
#include "platform/assets/asset_type.h"
#include "platform/models/gltf_clips.h"
#include "platform/models/gltf_materials.h"
#include "platform/models/gltf_meshes.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"

namespace engine {
namespace {

/// Turns a glTF file into a template and the meshes, materials, textures and clips that it uses.
class ModelImporter {
public:
    explicit ModelImporter(AssetFile& file) : m_File(file) {}

    void Run() {
        for (const auto& [node, path] : m_Nodes.GetPaths()) {
            if (m_Document->nodes[node].mesh >= 0) AddRenderer(m_Nodes.At(node).gameObject(), m_Document->nodes[node]);
        }
        for (int index = 0; index < std::ssize(m_Document->animations); ++index) AddClip(index);
    }

private:
    void AddRenderer(GameObject& object, const tinygltf::Node& node) {
        Renderer& renderer = node.skin < 0 ? AddRigid(object, node) : AddSkinned(object, node);
        std::vector<Ref<Material>> materials;
        // The mesh index is read unchecked here because GetMesh, called through AddRigid or
        // AddSkinned, has already checked it. The materials follow the order of the primitives, as
        // ImportMesh's submeshes do.
        for (const tinygltf::Primitive& primitive : m_Document->meshes[node.mesh].primitives) {
            materials.push_back(m_Materials.Get(primitive.material));
        }
        renderer.SetSharedMaterials(std::move(materials));
    }

    Renderer& AddRigid(GameObject& object, const tinygltf::Node& node) {
        MeshRenderer& renderer = *object.AddComponent<MeshRenderer>();
        renderer.SetMesh(GetMesh(node.mesh, nullptr));
        return renderer;
    }

    Renderer& AddSkinned(GameObject& object, const tinygltf::Node& node) {
        const tinygltf::Skin& skin = EntryAt(m_Document->skins, node.skin, "skin");
        std::vector<Ref<Transform>> bones;
        // Bones keep the order of the skin's joints, since the joint numbers in the vertices and
        // the bind poses count in that order. A joint outside the scene throws.
        for (const int joint : skin.joints) bones.emplace_back(m_Nodes.At(joint));
        SkinnedMeshRenderer& renderer = *object.AddComponent<SkinnedMeshRenderer>();
        renderer.SetMesh(GetMesh(node.mesh, &skin));
        renderer.SetBones(std::move(bones));
        return renderer;
    }

    Ref<Mesh> GetMesh(int index, const tinygltf::Skin* skin) {
        const tinygltf::Mesh& source = EntryAt(m_Document->meshes, index, "mesh");
        // The skin is part of the key because it decides the weights and bind poses: one mesh used
        // rigidly and with a skin becomes two meshes, while two nodes with the same pair share
        // one. The pointer stays valid as a key because m_Document is const and lives as long as
        // the importer.
        Ref<Mesh>& mesh = m_Meshes[{index, skin}];
        if (!mesh) mesh = m_File.Add(ImportMesh(m_Document, source, skin), NameOr(source.name, "Mesh", index));
        return mesh;
    }

    void AddClip(int index) {
        const tinygltf::Animation& source = m_Document->animations[index];
        const std::string name = NameOr(source.name, "Clip", index);
        const auto clip = m_File.Add(AnimationClip::Create(name, ImportTracks(m_Document, m_Nodes, source)), name);
        const tinygltf::Value& extras = source.extras;
        if (extras.Has("wrapMode")) clip->wrapMode = ReadWrapMode(extras.Get("wrapMode"));
        // The first clip adds the Animation component and later ones reuse it. A model without
        // animations gets none from here.
        m_Nodes.GetRoot().GetOrAddComponent<Animation>()->AddClip(clip, name);
    }

    static WrapMode ReadWrapMode(const tinygltf::Value& name) {
        const std::optional<WrapMode> mode = ParseEnum<WrapMode>(name.Get<std::string>());
        // A misspelt mode stops the import instead of quietly leaving the clip's default.
        if (!mode) throw Error("unknown wrap mode \"{0}\"", name.Get<std::string>());
        return *mode;
    }

    // The order of these members matters, since C++ initialises them as declared: the document is
    // read from the file, the nodes from the document, and the materials use both file and
    // document.
    AssetFile& m_File;
    const GltfDocument m_Document{m_File};
    const GltfNodes m_Nodes{m_Document, m_File};
    GltfMaterials m_Materials{m_Document, m_File};
    std::map<std::pair<int, const tinygltf::Skin*>, Ref<Mesh>> m_Meshes;
};

void LoadModel(AssetFile& file) {
    ModelImporter(file).Run();
}

const RegisterAssetType<GameObject, Mesh, Material, Texture2D, AnimationClip> kModelFiles({".gltf", ".glb"}, LoadModel);

}  // namespace
}  // namespace engine
