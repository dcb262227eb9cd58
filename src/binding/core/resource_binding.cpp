/*
 * Gives scripts the loading functions of ResourceManager and the AssetHolder component. Calls that
 * answer later go through the wrappers here, which guard the script callback with WhileAlive
 * before passing the request on. Synchronous calls need no guard and are mostly bound directly.
 * LoadTable differs in that it also needs the running Lua state, because it builds its result
 * there.
 */
#include "binding/binding.h"
#include "core/bundles/asset_holder.h"
#include "core/bundles/resource_manager.h"
#include "core/lua/lua_manager.h"
#include "core/pools/game_object_pool.h"
#include "platform/render/textures/sprite.h"
#include "services/tables/script_table.h"

using namespace engine;
using OrvoFramework::LuaManager;
using OrvoFramework::ResourceManager;

namespace {

/// Scripts use one type of callback for every kind of answer.
using Answer = Action<LuaValue>;

/// A load may outlast the Lua state that asked for it.
auto WhileAlive(const Answer& answer) {
    // The callback is captured by value, so it outlives the call that made the request. IsAlive is
    // tested when the answer comes, not when the load starts; if the state has closed in between,
    // the answer is dropped silently. The auto return type also means that this body must stand
    // above its first use.
    return [answer](const LuaValue& value) {
        if (answer.IsAlive()) answer(value);
    };
}

int LoadPrefabAsync(const std::string& name, const Answer& answer) {
    return ResourceManager::LoadPrefabAsync(name, WhileAlive(answer));
}

// The binding supplies PoolRootType::OTHER and false for the last two parameters, so a script may
// pass just a name and a callback.
int LoadPool(const std::string& name, const Answer& answer, PoolRootType rootType, bool isCache) {
    return ResourceManager::LoadPrefabAsyncAndCreatePool(name, WhileAlive(answer), rootType, isCache);
}

// Only this asynchronous variant needs a wrapper. LoadPrefabSyncAndCreateActorCtrl has no later
// answer to guard and is bound as it is.
int LoadActor(int formationID, int forceID, float posX, float posY, float posZ, float dirX, float dirY,
              const std::string& name, int modelScale, const Answer& answer) {
    return ResourceManager::LoadPrefabAsyncAndCreateActorCtrl(formationID, forceID, posX, posY, posZ, dirX, dirY, name,
                                                              modelScale, WhileAlive(answer));
}

// Repeats the guard by hand, because this listener takes no argument and WhileAlive passes on a
// LuaValue. The result is handed back unchanged.
bool CheckAndListenLoadFinish(const Action<>& listener) {
    return ResourceManager::CheckAndListenLoadFinish([listener] {
        if (listener.IsAlive()) listener();
    });
}

/// Nil when there is no such table, or no machine of the game to give its rows to.
LuaValue LoadTable(const std::string& name) {
    const std::optional<std::string> text = ResourceManager::LoadConfig(name);
    const auto lua = LuaManager::GetInst();
    LuaState* state = lua ? lua->GetState() : nullptr;
    // An empty text is treated like a missing one, so ScriptTable::Make is given neither. The
    // state is checked as well, because the table is made inside it and could not be used without
    // one.
    if (!text || text->empty() || !state) return {};
    return ScriptTable::Make(*state, *text, name);
}

// The script's table maps each prefab name to its PoolRootType. Being a std::map, it reaches the
// manager sorted by name, not in the order the script wrote it.
void PreloadPrefabListAsync(ResourceManager& manager, const std::map<std::string, PoolRootType>& prefabs,
                            const Answer& answer) {
    manager.PreloadPrefabListAsync(prefabs, WhileAlive(answer));
}

void ClearPoolByList(ResourceManager& manager, const LuaTable& prefabs) {
    std::vector<std::string> names;
    // Only the keys are used, so a script can pass the same table it gave to
    // PreloadPrefabListAsync: with hero and bullet as keys, those two names are cleared whatever
    // their values. A plain array would yield its indices instead of the names in it.
    for (const auto& [key, value] : prefabs.Pairs()) names.push_back(key.ToString());
    manager.ClearPoolByList(std::move(names));
}

// Function entries are static and need no manager object, while the three Method entries work on
// an instance. Two of those are free functions that take the manager as their first parameter.
void BindResourceManager(script::Module& module) {
    module.Enum<PoolRootType>("PoolRootType");
    module.Class<ResourceManager, Component>("OrvoFramework.ResourceManager")
        .Function("LoadSpriteFromResources", ResourceManager::LoadSpriteFromResources)
        .Function("CloseCallBack", ResourceManager::CloseCallBack)
        .Function("LoadPrefabAsync", LoadPrefabAsync)
        .Function("LoadPrefabSync", ResourceManager::LoadPrefabSync)
        .Function("LoadPrefabAsyncAndCreatePool", LoadPool)
        .Defaults(PoolRootType::OTHER, false)
        .Function("LoadPrefabSyncAndCreateActorCtrl", ResourceManager::LoadPrefabSyncAndCreateActorCtrl)
        .Function("LoadPrefabAsyncAndCreateActorCtrl", LoadActor)
        .Function("ReleaseResource", ResourceManager::ReleaseResource)
        .Function("PreloadLog", ResourceManager::PreloadLog)
        .Function("LoadPrefabFromResource", ResourceManager::LoadPrefabFromResource)
        .Function("LoadMultiVersionConfig", ResourceManager::LoadMultiVersionConfig)
        .Function("LoadMultiVersionConfigBytes", ResourceManager::LoadMultiVersionConfigBytes)
        .Function("GetDefaultConfigPath", ResourceManager::GetDefaultConfigPath)
        .Function("LoadMultiLngConfig", ResourceManager::LoadMultiLngConfig)
        .Function("LoadMultiLngConfigBytes", ResourceManager::LoadMultiLngConfigBytes)
        .Function("LoadConfig", ResourceManager::LoadConfig)
        .Function("LoadConfigBytes", ResourceManager::LoadConfigBytes)
        .Function("LoadTable", LoadTable)
        .Function("LoadLuaFile", ResourceManager::LoadLuaFile)
        .Function("LoadFile", ResourceManager::LoadFile)
        .Function("GetConfigVariantName", ResourceManager::GetConfigVariantName)
        .Function("CheckAndListenLoadFinish", CheckAndListenLoadFinish)
        .Method("PreloadPrefabListAsync", PreloadPrefabListAsync)
        .Method("ClearPoolByList", ClearPoolByList)
        .Method("Print", &ResourceManager::Print);
}

// GetGameObject has two forms under one script name, without an argument or with a Transform. Pick
// is needed because the address of an overloaded method is ambiguous.
void BindAssetHolder(script::Module& module) {
    module.Class<AssetHolder, Component>("AssetHolder")
        .Method("GetGameObject", Pick<>(&AssetHolder::GetGameObject))
        .Method("GetGameObject", Pick<const Ref<Transform>&>(&AssetHolder::GetGameObject))
        .Method("FillRectParent", &AssetHolder::FillRectParent)
        .Field("Asset", &AssetHolder::Asset);
}

const RegisterBinding kResourceManagerBinding(BindResourceManager);
const RegisterBinding kAssetHolderBinding(BindAssetHolder);

}  // namespace
