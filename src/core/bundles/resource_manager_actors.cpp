// Battle actors, spawned from the pools of their templates.
#include "core/bundles/resource_manager.h"
#include "core/pools/pool_module.h"
#include "core/script_traceback.h"

using namespace engine;
using GameBase::GameObjectPool;
using GameBase::PoolModule;

namespace OrvoFramework {
namespace {

// Scales come in percent: 100 leaves the template at size 1, and 150 gives 1.5 on each axis.
constexpr float kFullScale = 100;

// Holds an actor's arguments by value, because an asynchronous load may need them after the call
// that gave them has returned.
struct ActorOrder {
    int formationID;
    int forceID;
    Vector3 position;
    Vector3 direction;
    std::string prefabName;
    int modelScale;
};

// Shared last step of both ways to create an actor: it takes an object from the pool, scales it
// and lets the host's hook turn it into an actor. Null means that there was no pool, no hook or no
// object, or that the hook itself returned null.
Ref<Component> SpawnActor(const std::shared_ptr<GameObjectPool>& pool, const ActorOrder& order) {
    if (!pool) {
        Log::Error("CreateActor:kPool == null");
        return nullptr;
    }
    const auto& setUpActor = Single<BundleHooks>().setUpActor;
    // The hook is checked before spawning, so no object leaves the pool when nothing could set it
    // up. A missing hook ends in the same error as a failed spawn.
    const Ref<GameObject> object =
        setUpActor ? pool->Spawn(order.position, Quaternion::LookRotation(order.direction)) : nullptr;
    if (!object) {
        Log::Error("CreateActor Spawn failed:{0}", order.prefabName);
        return nullptr;
    }

    // Set before the hook runs, so `setUpActor` sees the object at its final size.
    object->transform().SetLocalScale(Vector3::One() * (static_cast<float>(order.modelScale) / kFullScale));
    return setUpActor(*object, pool, order.formationID, order.forceID);
}

}  // namespace

Ref<Component> ResourceManager::LoadPrefabSyncAndCreateActorCtrl(int _iFormationID, int _iForceID, float _fPosX,
                                                                 float _fPosY, float _fPosZ, float _fDirX, float _fDirY,
                                                                 const std::string& _sPrefabName, int _iModelScale) {
    // A missing pool is logged with the script's traceback, but the call goes on to `CreatePool`
    // either way.
    if (!PoolModule::Instance()->CheckPoolExist(_sPrefabName)) {
        Log::Error("[LoadPrefabSyncAndCreateActorCtrl]pool not exist:{0}", _sPrefabName);
        LogScriptTraceback(LogLevel::Error);
    }
    const auto& getPoolRoot = Single<BundleHooks>().getPoolRoot;
    const Ref<GameObject> root = getPoolRoot ? getPoolRoot(PoolRootType::ACTOR) : nullptr;
    const auto pool = PoolModule::Instance()->CreatePool(_sPrefabName, nullptr, 1, false, root, nullptr);
    // The second direction value becomes z and y is 0, so (0, 1) faces along +z and the actor
    // stays upright.
    return SpawnActor(
        pool, {_iFormationID, _iForceID, {_fPosX, _fPosY, _fPosZ}, {_fDirX, 0, _fDirY}, _sPrefabName, _iModelScale});
}

int ResourceManager::LoadPrefabAsyncAndCreateActorCtrl(int _iFormationID, int _iForceID, float _fPosX, float _fPosY,
                                                       float _fPosZ, float _fDirX, float _fDirY,
                                                       const std::string& _sPrefabName, int _iModelScale,
                                                       ActorCallBack _CallBack) {
    const ActorOrder order = {_iFormationID,       _iForceID,    {_fPosX, _fPosY, _fPosZ},
                              {_fDirX, 0, _fDirY}, _sPrefabName, _iModelScale};
    const auto onPool = [order, _CallBack](const std::shared_ptr<GameObjectPool>& pool) {
        const Ref<Component> actor = SpawnActor(pool, order);
        // Three outcomes: an actor is handed to the callback; a null pool calls back with null; a
        // pool that yields no actor calls nothing, so a caller cannot count on an answer.
        const bool hasSpawnFailed = pool && !actor;
        if (_CallBack && !hasSpawnFailed) _CallBack(actor);
    };
    // Counted as a pool load, so the template wants one `ReleaseResource`, and the id works with
    // `CloseCallBack`.
    return LoadPrefabAsyncAndCreatePool(_sPrefabName, onPool, PoolRootType::ACTOR);
}

}  // namespace OrvoFramework
