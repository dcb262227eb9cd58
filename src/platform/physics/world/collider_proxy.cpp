/*
 * Keeps one collider present in the solver's world as a static object, and answers casts and
 * overlap queries against it. The object's user pointer leads back to the collider, so results
 * from Bullet can be told in the engine's terms. The volume remembered here is the one that the
 * current shape was built from; a refresh compares against it to decide whether moving the object
 * is enough.
 */
#include "platform/physics/world/collider_proxy.h"

namespace engine {
namespace {

/// Gathers the colliders that `own` is in contact with.
struct ContactGatherer : btCollisionWorld::ContactResultCallback {
    // Limits the query to colliders' objects. Rigid bodies in the same world carry no user
    // pointer, so `ColliderOf` must not see them.
    explicit ContactGatherer(const btCollisionObject& own) : own(own) { m_collisionFilterMask = ColliderProxy::kGroup; }

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // Bullet may pass the two objects in either order.
        const btCollisionObject* other = (first->getCollisionObject() == &own ? second : first)->getCollisionObject();
        Collider* collider = &ColliderProxy::ColliderOf(*other);
        // A positive distance is a gap, not a touch. One pair can yield several contact points,
        // hence the search for duplicates.
        if (contact.getDistance() <= 0 && std::ranges::count(found, collider) == 0) found.push_back(collider);
        return 0;
    }

    const btCollisionObject& own;
    std::vector<Collider*> found;
};

struct Crossing {
    btScalar fraction = 1;  // of the way; 1 is a miss
    btVector3 normal = {0, 0, 0};
};

Crossing CrossShape(btCollisionObject& object, const btVector3& start, const btVector3& end) {
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::ClosestRayResultCallback hit(start, end);
    btCollisionWorld::rayTestSingle(btTransform(unturned, start), btTransform(unturned, end), &object,
                                    object.getCollisionShape(), object.getWorldTransform(), hit);
    return hit.hasHit() ? Crossing{hit.m_closestHitFraction, hit.m_hitNormalWorld} : Crossing();
}

/// `CrossShape` is iterative, and off by a hand's breadth on a box as wide as a ground.
Crossing CrossBox(const btCollisionObject& object, Vector3 extents, const btVector3& start, const btVector3& end) {
    // In the box's own frame it is aligned with the axes, so a plain slab test is exact.
    const btTransform& pose = object.getWorldTransform();
    Crossing crossing;
    btRayAabb(pose.invXform(start), pose.invXform(end), ToBullet(-extents), ToBullet(extents), crossing.fraction,
              crossing.normal);
    crossing.normal = pose.getBasis() * -crossing.normal;  // Bullet gives the one that points inward
    return crossing;
}

}  // namespace

ColliderProxy::ColliderProxy(btCollisionWorld& world, Collider& collider)
    : m_World(world), m_Collider(collider), m_Volume(collider.GetVolume()) {
    m_Object.setUserPointer(&collider);
    m_Object.setActivationState(ISLAND_SLEEPING);
    // The place must be set before `Enter`, because adding the object computes its bounds from it.
    m_Object.setWorldTransform(ToBullet(m_Volume.center, m_Volume.rotation));
    Enter();
}

ColliderProxy::~ColliderProxy() {
    m_World.removeCollisionObject(&m_Object);
}

Collider& ColliderProxy::ColliderOf(const btCollisionObject& object) {
    return *static_cast<Collider*>(object.getUserPointer());
}

void ColliderProxy::Refresh() {
    const Volume volume = m_Collider.GetVolume();
    m_Object.setWorldTransform(ToBullet(volume.center, volume.rotation));
    // The old `m_Volume` stays, so small differences are measured from the shape as built and
    // cannot add up unnoticed. Its centre and rotation may lag behind; casts take those from
    // `m_Object`.
    if (volume.HasShapeOf(m_Volume)) return m_World.updateSingleAabb(&m_Object);

    m_World.removeCollisionObject(&m_Object);  // drops the contacts that know the old shape
    m_Volume = volume;
    Enter();
}

void ColliderProxy::SetSolid(bool solid) {
    const int response = solid ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE;
    m_Object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | response);
}

std::optional<RaycastHit> ColliderProxy::Cast(const Ray& ray, float length) {
    const btVector3 start = ToBullet(ray.origin);
    const btVector3 end = ToBullet(ray.GetPoint(length));
    const Crossing crossing = m_Volume.kind == Volume::Kind::Box ? CrossBox(m_Object, m_Volume.extents, start, end)
                                                                 : CrossShape(m_Object, start, end);
    // Fraction 1 is a miss and 0 a start inside the box. The negated form turns NaN into a miss
    // too.
    if (!(crossing.fraction > 0 && crossing.fraction < 1)) return std::nullopt;
    const float distance = crossing.fraction * length;
    return RaycastHit{m_Collider, ray.GetPoint(distance), FromBullet(crossing.normal), distance};
}

std::vector<Collider*> ColliderProxy::FindOverlapping() {
    ContactGatherer contacts(m_Object);
    m_World.contactTest(&m_Object, contacts);
    // Sorting makes the result independent of the order in which Bullet finds the contacts.
    std::ranges::sort(contacts.found, {}, &Collider::GetInstanceID);
    return contacts.found;
}

void ColliderProxy::Enter() {
    // Frees the previous shape, so the object must be out of the world by now.
    m_Shape = MakeShape(m_Volume);
    m_Object.setCollisionShape(m_Shape.get());
    // The mask leaves out the colliders' own group, so the step makes no pairs between two static
    // colliders.
    m_World.addCollisionObject(&m_Object, kGroup, ~kGroup);
}

}  // namespace engine
