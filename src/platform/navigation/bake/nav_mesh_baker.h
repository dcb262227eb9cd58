#pragma once

#include <vector>

#include "platform/base/bytes.h"
#include "platform/physics/colliders/volume.h"
#include "platform/scene/fields/fields.h"

namespace engine {

/// The walker that a mesh is made for, and the mesh's fineness. Lengths are metres.
struct NavBakeSettings {
    static void Describe(Fields<NavBakeSettings>& fields);

    float agentRadius = 0.4F;
    float agentHeight = 1.7F;
    float stepHeight = 0.4F;
    float maxSlope = 45;  // degrees
    float cellSize = 0.15F;
};

/// What a mesh is made from, in the world.
struct NavBakeInput {
    /// Adds the faces of the box around the volume.
    void AddGround(const Volume& volume);

    std::vector<Vector3> ground;    // three corners a triangle, clockwise from above
    std::vector<Volume> obstacles;  // nobody walks in or on the boxes around them, unless they are lower than a step
};

/// The file of a `NavMeshData`. Throws `ContentError` naming `source` when nothing is left to walk on.
Bytes BakeNavMesh(const NavBakeInput& input, const NavBakeSettings& settings, std::string_view source);

}  // namespace engine
