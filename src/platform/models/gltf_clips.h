#pragma once

#include "platform/animation/track.h"
#include "platform/models/gltf_nodes.h"

namespace engine {

/// The channels that move, turn or scale nodes of the scene. Others, such as morph weights, are left out.
std::vector<Track> ImportTracks(const GltfDocument& document, const GltfNodes& nodes,
                                const tinygltf::Animation& animation);

}  // namespace engine
