/*
 * Keeps the rows of one config table in two maps, from name to id and from id to name, and builds
 * an object's path in the scene from its id. Both maps are filled only through Add, which keeps
 * them each other's mirror. Lookups answer from whatever the last Read left there.
 */
#include "world/scenes/town/town_object_table.h"

#include "core/bundles/resource_manager.h"
#include "services/tables/json_manager.h"

using namespace engine;

namespace {

constexpr const char* kTableName = "normal/TownSceneObjEnum";

}  // namespace

void TownObjectTable::Read() {
    Read(OrvoFramework::ResourceManager::LoadMultiVersionConfigBytes(kTableName));
}

void TownObjectTable::Read(const std::optional<Bytes>& bytes) {
    // Cleared before the bytes are looked at, so a failed read never leaves the former table in
    // place.
    SceneObjEnumDic_s.clear();
    SceneObjEnumDic_i.clear();
    if (!bytes || bytes->empty()) return Log::Error("Config Files[{0}] Not Found :", kTableName);

    // Lives outside the guarded part so that the message below can name the row at which reading
    // ended.
    Json id;
    const bool isRead = RunGuarded(kTableName, [&] {
        for (const ConfigRow& row : JsonManager::ParseConfigRows(*bytes, kTableName)) {
            id = row.Item("id");
            Add(row.GetString("name").value_or(""), ConfigRow::ToInt(id));
        }
    });
    if (isRead) return;
    Log::Error("[ReadTextAsset]{0} format error,id:{1}", kTableName,
               id.is_string() ? id.get<std::string>() : ToJsonText(id));
}

// All checks come before both writes, so a refused row leaves no half entry.
void TownObjectTable::Add(const std::string& name, int id) {
    if (name.empty()) throw Error("the row {0} has no name", id);
    if (SceneObjEnumDic_s.contains(name)) throw Error("the name \"{0}\" is there twice", name);
    if (SceneObjEnumDic_i.contains(id)) throw Error("the id {0} is there twice", id);
    SceneObjEnumDic_s[name] = id;
    SceneObjEnumDic_i[id] = name;
}

std::optional<int> TownObjectTable::FindId(const std::string& name) const {
    const auto found = SceneObjEnumDic_s.find(name);
    return found == SceneObjEnumDic_s.end() ? std::nullopt : std::optional(found->second);
}

int TownObjectTable::IdOf(const std::string& name) const {
    const std::optional<int> id = FindId(name);
    if (!id) Log::Error("GetSceneObjEnum_s Error:Can't find key [{0}]", name);
    return id.value_or(0);
}

std::string TownObjectTable::NameOf(int id) const {
    const auto found = SceneObjEnumDic_i.find(id);
    if (found != SceneObjEnumDic_i.end()) return found->second;
    Log::Error("GetSceneObjEnum_i Error:Can't find key [{0}]", id);
    return {};
}

// Tells the group by comparing ids, so the groups must be numbered in this order. With first ids
// of 11, 21 and 31, id 25 lies under "Npc_root/".
std::string TownObjectTable::PathOf(int id) const {
    if (id < IdOf(kFirstArea)) return "PF_root/" + NameOf(id);
    if (id < IdOf(kFirstNpc)) return "AF_root/" + NameOf(id);
    if (id < IdOf(kFirstOther)) return "Npc_root/" + NameOf(id);
    return "Other_root/" + NameOf(id);
}
