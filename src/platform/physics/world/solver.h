#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/colliders/volume.h"

// Only this folder sees Bullet. Its arithmetic is the same on left-handed axes, so values pass unchanged.
namespace engine {

/// Bullet's world and the parts it is made of.
struct Solver {
    Solver();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver contacts;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &contacts, &configuration};
};

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    const Quaternion unit = rotation.Normalized();
    return btTransform(btQuaternion(unit.x, unit.y, unit.z, unit.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume);

}  // namespace engine
