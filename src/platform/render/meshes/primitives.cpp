/*
 * Generates the cube, sphere, quad and plane in code and can put one into a new scene object.
 * PrimitiveMesh builds a shape at its first request and keeps it in a map, so later callers get
 * the same mesh, and changing its data changes it for all of them.
 */
#include "platform/render/meshes/primitives.h"

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace engine {
namespace {

constexpr float kPlaneSize = 10;
constexpr int kSphereSegments = 24;
constexpr int kSphereRings = 16;

struct PrimitiveMeshes : std::map<PrimitiveType, Ref<Mesh>> {};

void AddSquare(GeometryData& data, Vector3 center, Vector3 normal, float size) {
    // `up` must not be parallel to the normal, or the cross product vanishes. The callers pass
    // unit axes, for which this choice gives perpendicular sides.
    const Vector3 up = normal.y == 0 ? Vector3::Up() : Vector3::Forward();
    const Vector3 right = Vector3::Cross(normal, up);
    const auto corner = [&](float u, float v) {
        // Moves u and v from 0..1 to -0.5..0.5 around the centre. On the plane of size 10, u = 0
        // and v = 1 give (-5, 0, 5).
        const Vector3 position = center + (right * (u - 0.5F) + up * (v - 0.5F)) * size;
        return Vertex{.position = position, .uv0 = {u, v}, .uv1 = {u, v}, .normal = normal};
    };
    data.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void AddCube(GeometryData& data) {
    // Each axis gives two opposite faces, half a unit from the origin. Faces share no vertices,
    // which keeps the edges hard: 24 vertices in all.
    for (const Vector3 side : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        AddSquare(data, side / 2, side, 1);
        AddSquare(data, -side / 2, -side, 1);
    }
}

void AddSphere(GeometryData& data) {
    const auto corner = [](float segment, float ring) {
        const Vector2 uv(segment / kSphereSegments, ring / kSphereRings);
        // The pitch runs from 90 degrees at ring 0 through 0 at ring 8 to -90 at ring 16. Segment
        // 24 lies where segment 0 does but has u = 1, so the texture does not run backwards across
        // the seam.
        const Vector3 normal = Quaternion::Euler(90 - uv.y * 180, -uv.x * 360, 0) * Vector3::Forward();
        return Vertex{.position = normal / 2, .uv0 = uv, .uv1 = uv, .normal = normal};
    };
    for (int y = 0; y < kSphereRings; ++y) {
        for (int x = 0; x < kSphereSegments; ++x) {
            data.AddQuad({corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)});
        }
    }
}

GeometryData Build(PrimitiveType type) {
    GeometryData data;
    switch (type) {
        case PrimitiveType::Cube: AddCube(data); break;
        case PrimitiveType::Sphere: AddSphere(data); break;
        case PrimitiveType::Quad: AddSquare(data, {}, Vector3::Back(), 1); break;
        case PrimitiveType::Plane: AddSquare(data, {}, Vector3::Up(), kPlaneSize); break;
        default: throw Error("there is no primitive {0}", EnumToString(type));
    }
    return data;
}

}  // namespace

EnumNames NamesOf(PrimitiveType) {
    using enum PrimitiveType;
    return {{"Cube", Cube}, {"Sphere", Sphere}, {"Quad", Quad}, {"Plane", Plane}};
}

Ref<Mesh> PrimitiveMesh(PrimitiveType type) {
    // A reference to the map's entry, so the assignment below fills the map. If building throws,
    // the entry stays empty and the next call tries again.
    Ref<Mesh>& mesh = Single<PrimitiveMeshes>()[type];
    if (!mesh) {
        mesh = Mesh::Create(Build(type));
        mesh->SetName(EnumToString(type));
    }
    return mesh;
}

Ref<GameObject> CreatePrimitive(PrimitiveType type) {
    const Ref<Mesh> mesh = PrimitiveMesh(type);
    const Ref<GameObject> object = GameObject::Create(mesh->GetName());
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(Material::Default(ShaderNames::kLit));
    return object;
}

}  // namespace engine
