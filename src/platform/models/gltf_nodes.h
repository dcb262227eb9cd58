#pragma once

#include <map>

#include "platform/models/gltf_document.h"
#include "platform/scene/transform.h"

namespace engine {

/// Builds the nodes of a model's scene into a template, with their poses and the components in their "extras", and
/// adds it to the file. A single root node that rests at the origin becomes the template's root.
class GltfNodes {
public:
    GltfNodes(const GltfDocument& document, AssetFile& file);

    GameObject& GetRoot() const { return *m_Root; }
    /// From the root, for each node of the scene. Names are made unique among siblings.
    const std::map<int, std::string>& GetPaths() const { return m_Paths; }
    /// Throws for a node outside the scene.
    Transform& At(int node) const;

private:
    bool CanBeRoot(int node) const;
    Json DescribeScene();
    Json DescribeNode(int node, const std::string& path);
    Json DescribeChildren(const std::vector<int>& nodes, const std::string& parentPath);

    const GltfDocument& m_Document;
    std::map<int, std::string> m_Paths;
    Ref<GameObject> m_Root;
};

}  // namespace engine
