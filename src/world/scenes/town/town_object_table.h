#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/bytes.h"

/// The table "normal/TownSceneObjEnum": the names and ids of the town's points, areas and characters' places.
class TownObjectTable {
public:
    // The first name of each group but the points', which start at 1.
    static constexpr const char* kFirstArea = "AF_Arena";
    static constexpr const char* kFirstNpc = "Npc_1";
    static constexpr const char* kFirstOther = "Other_Door";

    /// A faulty row is logged, and ends the table.
    void Read();
    /// The same, from the table's bytes; none when the table is missing.
    void Read(const std::optional<engine::Bytes>& bytes);

    int GetCount() const { return static_cast<int>(SceneObjEnumDic_s.size()); }
    /// 0, after logging, for an unknown name.
    int IdOf(const std::string& name) const;
    std::optional<int> FindId(const std::string& name) const;
    /// Empty, after logging, for an unknown id.
    std::string NameOf(int id) const;
    /// Where the object lies below the root of the scene's objects.
    std::string PathOf(int id) const;

private:
    void Add(const std::string& name, int id);

    std::map<std::string, int> SceneObjEnumDic_s;
    std::map<int, std::string> SceneObjEnumDic_i;
};
