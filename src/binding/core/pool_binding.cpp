/*
 * Exposes the object pool and the component that releases pooled objects. GameObjectPool is a
 * plain class that scripts can construct, spawn from and count, while PoolCtrl is a component and
 * has no constructor entry. Both also publish a delegate type, so that scripts can supply
 * functions of that type.
 */
#include "binding/binding.h"
#include "core/pools/pool_ctrl.h"

using GameBase::GameObjectPool;
using GameBase::PoolCtrl;

namespace {

// A constructor has no address to bind, so its parameter types are listed and must match a C++
// constructor in order. RefCount, LastUseTime, IsCreateFromAB and Prefab are writable fields that
// change the pool directly, while Name has only a getter.
void BindPools(script::Module& module) {
    module.Class<GameObjectPool>("GameBase.GameObjectPool")
        .Constructor<std::string, Ref<GameObject>, int, GameObjectPool::InitializeFunc, bool, Ref<GameObject>, bool>()
        .Method("GetUnspawnObjects", &GameObjectPool::GetUnspawnObjects)
        .Method("GetAllObjects", &GameObjectPool::GetAllObjects)
        .Method("Spawn", &GameObjectPool::Spawn)
        .Method("UnSpawn", &GameObjectPool::UnSpawn)
        .Method("PrePopulate", &GameObjectPool::PrePopulate)
        .Method("UnSpawnAll", &GameObjectPool::UnSpawnAll)
        .Method("ClearAll", &GameObjectPool::ClearAll)
        .Method("GetActiveCount", &GameObjectPool::GetActiveCount)
        .Method("GetAvailableCount", &GameObjectPool::GetAvailableCount)
        .Method("GetAllCount", &GameObjectPool::GetAllCount)
        .Method("ForEach", &GameObjectPool::ForEach)
        .Delegate<GameObjectPool::Excute>("Excute")
        .Field("RefCount", &GameObjectPool::RefCount)
        .Field("LastUseTime", &GameObjectPool::LastUseTime)
        .Field("IsCreateFromAB", &GameObjectPool::IsCreateFromAB)
        .Field("Prefab", &GameObjectPool::Prefab)
        .Property("Name", &GameObjectPool::GetName);

    // Release is registered twice under one name, and Pick chooses the overload each time: one
    // form takes nothing, the other a single number.
    module.Class<PoolCtrl, Component>("GameBase.PoolCtrl")
        .Method("SetReleaseFunc", &PoolCtrl::SetReleaseFunc)
        .Method("IsInitialized", &PoolCtrl::IsInitialized)
        .Method("Initialize", &PoolCtrl::Initialize)
        .Method("Release", Pick<>(&PoolCtrl::Release))
        .Method("Release", Pick<float>(&PoolCtrl::Release))
        .Delegate<PoolCtrl::ReleaseFunc>("ReleaseFunc");
}

const RegisterBinding kPoolBinding(BindPools);

}  // namespace
