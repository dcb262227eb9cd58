/*
 * Bakes a ".navmesh.json" file into a navigation mesh and loads the baked result. Bake reads the
 * settings, then the layout and its ground paths, walks the layout's hierarchy to fill one
 * NavBakeInput, and hands that to BakeNavMesh. Load decodes the bytes into an asset, and the
 * registration at the end ties both functions to the extension.
 */
#include "platform/assets/asset_type.h"
#include "platform/navigation/bake/nav_mesh_baker.h"
#include "platform/navigation/nav_mesh_data.h"
#include "platform/physics/colliders/collider.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

/// What a ".navmesh.json" file says besides the settings.
struct BakeLayout {
    /// Sorts the solid colliders into ground and obstacles. Rigid meshes count only as ground.
    void Collect(const GameObject& object, bool isGround, NavBakeInput& input) const {
        // An inactive object takes its whole subtree out of the bake, since the children are
        // visited further down.
        if (!object.IsActiveSelf()) return;
        // The flag is passed down by value, so everything below a listed object is ground too,
        // while its siblings are not. Objects are matched by address.
        isGround |= std::ranges::count(ground, &object) > 0;
        for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
            if (!collider->IsEnabled() || collider->isTrigger) continue;
            isGround ? input.AddGround(collider->GetVolume()) : input.obstacles.push_back(collider->GetVolume());
        }
        if (const auto renderer = object.GetComponent<MeshRenderer>(); isGround && renderer) AddMesh(*renderer, input);
        for (const Transform* child : object.transform().Children()) Collect(child->gameObject(), isGround, input);
    }

    static void AddMesh(const MeshRenderer& renderer, NavBakeInput& input) {
        if (!renderer.GetMesh()) return;
        const GeometryData& mesh = renderer.GetMesh()->GetData();
        // Going by indices repeats shared vertices, which gives the three corners a triangle that
        // the ground list needs.
        for (const std::uint32_t index : mesh.indices) {
            input.ground.push_back(renderer.transform().TransformPoint(mesh.vertices[index].position));
        }
    }

    Ref<GameObject> root;
    std::vector<const GameObject*> ground;
};

BakeLayout ReadLayout(const FieldReader& document) {
    BakeLayout layout = {document["layout"].ReadAsset(ObjectKind::Of<GameObject>()).As<GameObject>()};
    if (!layout.root) document["layout"].Fail("no such template");
    // Paths are looked up from the root of the same hierarchy that Collect walks; pointers into
    // another copy would never match there.
    for (const FieldReader& path : document["ground"].Items()) {
        const Ref<Transform> node = layout.root->transform().Find(path.ReadText());
        if (!node) path.Fail("the layout has no such object");
        layout.ground.push_back(&node->gameObject());
    }
    return layout;
}

Bytes Bake(AssetFile& source) {
    const FieldReader document = source.ReadJson();
    NavBakeSettings settings;
    // The two names are no settings; ReadLayout takes them from the same document.
    FieldsOf<NavBakeSettings>().Read(settings, document, {"layout", "ground"});
    const BakeLayout layout = ReadLayout(document);
    NavBakeInput input;
    layout.Collect(*layout.root, false, input);
    return BakeNavMesh(input, settings, source.GetSource());
}

void Load(AssetFile& file) {
    file.Add(NavMeshData::Decode(file.GetBytes(), file.GetSource()));
}

const RegisterAssetType<NavMeshData> kNavMeshFiles({".navmesh.json"}, Load, Bake);

}  // namespace
}  // namespace engine
