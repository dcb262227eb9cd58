// Battle actors, spawned from the pools of their templates.
#include "core/bundles/resource_manager.h"
#include "core/pools/pool_module.h"
#include "core/script_traceback.h"

using namespace engine;
using GameBase::GameObjectPool;
using GameBase::PoolModule;

namespace OrvoFramework {
namespace {

constexpr float kFullScale = 100;

struct ActorOrder {
    int formationID;
    int forceID;
    Vector3 position;
    Vector3 direction;
    std::string prefabName;
    int modelScale;
};

Ref<Component> SpawnActor(const std::shared_ptr<GameObjectPool>& pool, const ActorOrder& order) {
    if (!pool) {
        Log::Error("CreateActor:kPool == null");
        return nullptr;
    }
    const auto& setUpActor = Single<BundleHooks>().setUpActor;
    const Ref<GameObject> object =
        setUpActor ? pool->Spawn(order.position, Quaternion::LookRotation(order.direction)) : nullptr;
    if (!object) {
        Log::Error("CreateActor Spawn failed:{0}", order.prefabName);
        return nullptr;
    }

    object->transform().SetLocalScale(Vector3::One() * (static_cast<float>(order.modelScale) / kFullScale));
    return setUpActor(*object, pool, order.formationID, order.forceID);
}

}  // namespace

Ref<Component> ResourceManager::LoadPrefabSyncAndCreateActorCtrl(int formationID, int forceID, float posX, float posY,
                                                                 float posZ, float dirX, float dirY,
                                                                 const std::string& prefabName, int modelScale) {
    if (!PoolModule::Instance()->CheckPoolExist(prefabName)) {
        Log::Error("[LoadPrefabSyncAndCreateActorCtrl]pool not exist:{0}", prefabName);
        LogScriptTraceback(LogLevel::Error);
    }
    const auto& getPoolRoot = Single<BundleHooks>().getPoolRoot;
    const Ref<GameObject> root = getPoolRoot ? getPoolRoot(PoolRootType::ACTOR) : nullptr;
    const auto pool = PoolModule::Instance()->CreatePool(prefabName, nullptr, 1, false, root, nullptr);
    return SpawnActor(pool, {formationID, forceID, {posX, posY, posZ}, {dirX, 0, dirY}, prefabName, modelScale});
}

int ResourceManager::LoadPrefabAsyncAndCreateActorCtrl(int formationID, int forceID, float posX, float posY, float posZ,
                                                       float dirX, float dirY, const std::string& prefabName,
                                                       int modelScale, ActorCallBack callback) {
    const ActorOrder order = {formationID, forceID, {posX, posY, posZ}, {dirX, 0, dirY}, prefabName, modelScale};
    const auto onPool = [order, callback](const std::shared_ptr<GameObjectPool>& pool) {
        const Ref<Component> actor = SpawnActor(pool, order);
        const bool hasSpawnFailed = pool && !actor;
        if (callback && !hasSpawnFailed) callback(actor);
    };
    return LoadPrefabAsyncAndCreatePool(prefabName, onPool, PoolRootType::ACTOR);
}

}  // namespace OrvoFramework
