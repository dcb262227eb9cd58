#pragma once

#include "platform/models/gltf_document.h"
#include "platform/render/meshes/mesh.h"

namespace engine {

/// A mesh with a submesh for each primitive. Without a skin it is rigid.
Ref<Mesh> ImportMesh(const GltfDocument& document, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);

}  // namespace engine
