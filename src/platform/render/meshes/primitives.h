#pragma once

#include "platform/base/enum_names.h"
#include "platform/render/meshes/mesh.h"

namespace engine {

class GameObject;

/// Each is one unit across, around the origin. The quad faces -Z; the plane faces up and is ten units across.
enum class PrimitiveType { Cube, Sphere, Quad, Plane };

EnumNames NamesOf(PrimitiveType);

/// Shared for the run.
Ref<Mesh> PrimitiveMesh(PrimitiveType type);
/// A new object that shows the shape in the default lit material.
Ref<GameObject> CreatePrimitive(PrimitiveType type);

}  // namespace engine
