/*
 * Describes the scene's node tree as JSON, loads that as a template and then sets each node's
 * local pose. Describing the tree also fills m_Paths, which maps a node's index to its path below
 * the root, and At needs both those paths and the loaded root. DescribeNode and DescribeChildren
 * call each other down the tree.
 */
#include "platform/models/gltf_nodes.h"

#include <set>

#include "platform/base/strings.h"
#include "platform/scene/object_loader.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 100;
constexpr size_t kMatrixWidth = 16;

struct Pose {
    bool operator==(const Pose&) const = default;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
};

// Takes the scale from the lengths of the columns and the rotation from the forward and up
// columns. A rotation cannot mirror, so a negative determinant goes into the sign of the X scale:
// columns (-2, 0, 0), (0, 1, 0) and (0, 0, 1) give a scale of (-2, 1, 1) and no rotation. Shear is
// lost.
Pose Decompose(const Matrix4x4& matrix) {
    const Vector3 right = matrix.columns[0].XYZ();
    const Vector3 up = matrix.columns[1].XYZ();
    const Vector3 forward = matrix.columns[2].XYZ();
    const Vector3 scale(right.Magnitude() * Mathf::Sign(matrix.Determinant()), up.Magnitude(), forward.Magnitude());
    return {matrix.GetTranslation(), Quaternion::LookRotation(forward, up), scale};
}

Pose PoseOf(const tinygltf::Node& node) {
    if (node.matrix.size() == kMatrixWidth) return Decompose(MirrorMatrix(node.matrix.data()));
    const Vector4 rotation = MirrorRotation(ToVector(node.rotation, {0, 0, 0, 1}));
    // The scale needs no mirroring, since negating X before and after a scale cancels out.
    return {MirrorVector(ToVector(node.translation, {})).XYZ(),
            {rotation.x, rotation.y, rotation.z, rotation.w},
            ToVector(node.scale, {1, 1, 1, 0}).XYZ()};
}

/// A name that a path can hold.
std::string UniqueName(const tinygltf::Node& node, int index, std::set<std::string>& taken) {
    // A slash would read as a step in a path. If node 7 is a second "Arm" among its siblings, it
    // becomes "Arm_7".
    std::string name = ReplaceAll(NameOr(node.name, "Node", index), "/", "_");
    while (!taken.insert(name).second) name += Format("_{0}", index);
    return name;
}

}  // namespace

GltfNodes::GltfNodes(const GltfDocument& document, AssetFile& file) : m_Document(document) {
    // DescribeScene fills m_Paths as the argument is evaluated, and At reads m_Root, so the poses
    // can be set only after this line.
    m_Root = file.Add(LoadTemplate(DescribeScene(), file.GetName(), file.GetSource(), &file));
    for (const auto& [node, path] : m_Paths) {
        const Pose pose = PoseOf(document->nodes[node]);
        Transform& transform = At(node);
        transform.SetLocalPosition(pose.position);
        transform.SetLocalRotation(pose.rotation);
        transform.SetLocalScale(pose.scale);
    }
}

Transform& GltfNodes::At(int node) const {
    const auto found = m_Paths.find(node);
    if (found == m_Paths.end()) throw Error("node {0} is not in the scene", node);
    // An empty path is the root itself. The other paths are made of the same names that the
    // template's objects were given.
    return found->second.empty() ? m_Root->transform() : *m_Root->transform().Find(found->second);
}

bool GltfNodes::CanBeRoot(int node) const {
    // The game places the root, so a clip must not.
    for (const tinygltf::Animation& animation : m_Document->animations) {
        if (std::ranges::count(animation.channels, node, &tinygltf::AnimationChannel::target_node) > 0) return false;
    }
    // A root with a pose of its own goes under a new root instead, so that placing the model does
    // not overwrite that pose.
    return PoseOf(EntryAt(m_Document->nodes, node, "node")) == Pose();
}

Json GltfNodes::DescribeScene() {
    // The default scene is negative when the file names none, and the first scene is used then.
    const std::vector<int>& roots = EntryAt(m_Document->scenes, std::max(m_Document->defaultScene, 0), "scene").nodes;
    if (roots.size() == 1 && CanBeRoot(roots[0])) return DescribeNode(roots[0], "");
    Json root;
    root["children"] = DescribeChildren(roots, "");
    return root;
}

Json GltfNodes::DescribeNode(int node, const std::string& path) {
    // Recording the node before its children also ends a cycle: a node that contains itself is met
    // a second time and throws.
    if (!m_Paths.emplace(node, path).second) throw Error("node {0} has two parents", node);
    if (std::ranges::count(path, '/') > kMaxDepth) throw Error("the nodes are nested too deeply");
    // The index needs no check, as CanBeRoot or DescribeChildren has already passed it through
    // EntryAt.
    const tinygltf::Node& source = m_Document->nodes[node];
    Json object;
    object["children"] = DescribeChildren(source.children, path);
    if (source.extras.Has("components")) {
        // The raw text is parsed again to get the components as Json instead of tinygltf values.
        object["components"] = ParseJson(source.extras_json_string, "extras")["components"];
    }
    return object;
}

Json GltfNodes::DescribeChildren(const std::vector<int>& nodes, const std::string& parentPath) {
    Json children = Json::array();
    // Both names have a meaning in paths, so they count as taken: node 5 named ".." becomes
    // ".._5".
    std::set<std::string> taken = {".", ".."};
    for (const int node : nodes) {
        const std::string name = UniqueName(EntryAt(m_Document->nodes, node, "node"), node, taken);
        children.push_back(DescribeNode(node, parentPath.empty() ? name : parentPath + "/" + name));
        children.back()["name"] = name;
    }
    return children;
}

}  // namespace engine
