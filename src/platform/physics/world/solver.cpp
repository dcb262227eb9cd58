/*
 * Sets up the Bullet world and turns a volume into the collision shape that stands for it.
 */
#include "platform/physics/world/solver.h"

namespace engine {

Solver::Solver() {
    world.setForceUpdateAllAabbs(false);  // a collider's proxy says when it has moved
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    if (volume.kind == Volume::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(volume.extents));
    const float radius = volume.extents.x;
    // Bullet's capsule height leaves out the round caps: radius 0.5 and half height 1 give 2 * (1
    // - 0.5) = 1.
    const float straightLength = 2 * (volume.extents.y - radius);
    if (straightLength <= 0) return std::make_unique<btSphereShape>(radius);
    return std::make_unique<btCapsuleShape>(radius, straightLength);
}

}  // namespace engine
