/*
 * Exposes physics queries, colliders, rigidbodies and 2D casts to scripts. Four binder functions
 * describe the script tables, and the constants at the end hand each binder to RegisterBinding,
 * which is how they get connected to the binding system. The 3D single-hit queries pass through
 * small wrappers that turn an optional hit into a flag and a value, while the other entries point
 * straight at engine functions and members. No state is kept here beyond those constants.
 */
#include "binding/binding.h"
#include "platform/physics/colliders/box_collider.h"
#include "platform/physics/colliders/capsule_collider.h"
#include "platform/physics/colliders/sphere_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody.h"

using namespace engine;

namespace {

/// Scripts get a flag, then the hit or nil.
std::pair<bool, std::optional<RaycastHit>> WithFlag(const std::optional<RaycastHit>& hit) {
    return {hit.has_value(), hit};
}

// Has to stay above RaycastFrom: the return type is deduced, so the body must be seen before the
// first call.
auto Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return WithFlag(Physics::Raycast(ray, maxDistance, layers));
}

// Packs the two vectors into a Ray and goes through Raycast above, so both script forms build
// their result in the same place.
auto RaycastFrom(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    return Raycast(Ray(origin, direction), maxDistance, layers);
}

// The two points already bound the query, so there is no distance parameter and the mask is the
// one argument with a default.
auto Linecast(Vector3 start, Vector3 end, LayerMask layers) {
    return WithFlag(Physics::Linecast(start, end, layers));
}

// Defaults belongs to the entry registered just before it and fills that entry's last parameters.
// Raycast(ray) therefore runs with an infinite distance and the default layers, and Raycast(ray,
// 10) still gets the default layers. The two Raycast entries share a name and differ in their
// leading arguments: a Ray, or an origin and a direction.
void BindCasts(script::Module& module) {
    constexpr int kDefaultLayers = Physics::kDefaultLayers;
    module.Library("OrvoEngine.Physics")
        .Constant("DefaultRaycastLayers", kDefaultLayers)
        .Function("Raycast", Raycast)
        .Defaults(Mathf::kInfinity, kDefaultLayers)
        .Function("Raycast", RaycastFrom)
        .Defaults(Mathf::kInfinity, kDefaultLayers)
        .Function("RaycastAll", Physics::RaycastAll)
        .Defaults(Mathf::kInfinity, kDefaultLayers)
        .Function("Linecast", Linecast)
        .Defaults(kDefaultLayers);
    // A hit may carry no collider, so transform checks the pointer first and yields null instead
    // of following it.
    module.Class<RaycastHit>("OrvoEngine.RaycastHit")
        .ReadOnly("collider", &RaycastHit::collider)
        .ReadOnly("point", &RaycastHit::point)
        .ReadOnly("normal", &RaycastHit::normal)
        .ReadOnly("distance", &RaycastHit::distance)
        .Property("transform",
                  [](const RaycastHit& hit) { return hit.collider ? &hit.collider->transform() : nullptr; });
}

// Collider is registered before the three shapes that name it as their base, and center, bounds
// and isTrigger are declared once there rather than per shape.
void BindColliders(script::Module& module) {
    module.Class<Collider, Component>("OrvoEngine.Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Property("center", &Collider::GetCenter, &Collider::SetCenter)
        .Property("bounds", &Collider::GetBounds);
    module.Class<BoxCollider, Collider>("OrvoEngine.BoxCollider")
        .Property("size", &BoxCollider::GetSize, &BoxCollider::SetSize);
    module.Class<SphereCollider, Collider>("OrvoEngine.SphereCollider")
        .Property("radius", &SphereCollider::GetRadius, &SphereCollider::SetRadius);
    module.Class<CapsuleCollider, Collider>("OrvoEngine.CapsuleCollider")
        .Property("radius", &CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight);
}

// Mass and velocity go through getter and setter so the engine's own code runs on assignment; the
// entries bound with Field are plain members. AddForce called with just a force uses
// ForceMode::Force.
void BindRigidbody(script::Module& module) {
    module.Enum<ForceMode>("OrvoEngine.ForceMode");
    module.Enum<RigidbodyConstraints>("OrvoEngine.RigidbodyConstraints");
    module.Class<Rigidbody, Component>("OrvoEngine.Rigidbody")
        .Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass)
        .Property("velocity", &Rigidbody::GetVelocity, &Rigidbody::SetVelocity)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Method("AddForce", &Rigidbody::AddForce)
        .Defaults(ForceMode::Force);
}

// Unlike the 3D version, this Linecast is bound without the flag wrapper, and its default mask is
// every layer rather than Physics::kDefaultLayers.
void BindPhysics2D(script::Module& module) {
    module.Library("OrvoEngine.Physics2D")
        .Function("Linecast", Physics2D::Linecast)
        .Defaults(LayerMask::Everything().value);
    module.Class<RaycastHit2D>("OrvoEngine.RaycastHit2D")
        .ReadOnly("collider", &RaycastHit2D::collider)
        .ReadOnly("point", &RaycastHit2D::point)
        .ReadOnly("fraction", &RaycastHit2D::fraction);
    module.Class<EdgeCollider2D, Component>("OrvoEngine.EdgeCollider2D").Field("points", &EdgeCollider2D::points);
}

// These constants exist for what their constructor does with the function. A new binder needs a
// constant of its own here, or nothing in this file would pass it on.
const RegisterBinding kCastsBinding(BindCasts);
const RegisterBinding kCollidersBinding(BindColliders);
const RegisterBinding kRigidbodyBinding(BindRigidbody);
const RegisterBinding kPhysics2DBinding(BindPhysics2D);

}  // namespace
