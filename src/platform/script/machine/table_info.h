#pragma once

#include <set>

#include "platform/script/binder/overload.h"

namespace engine::script {

struct Member;
struct TableInfo;

struct Variant {
    Overload overload;
    LuaValues defaults;  // of the last parameters
};

/// One way into a member: calling it, reading it or assigning it. It becomes one Lua function.
struct Accessor {
    explicit operator bool() const { return !variants.empty(); }

    const Member* member;
    std::vector<Variant> variants;
};

struct Member {
    Member(const TableInfo& table, std::string_view name) : table(&table), name(name) {}
    Member(const Member&) = delete;

    const TableInfo* table;
    std::string name;
    Accessor call{this};
    Accessor get{this};
    Accessor set{this};
    std::optional<double> constant;
};

/// A class, an enumeration or a static library, as it was declared.
struct TableInfo {
    /// The last part of the path.
    std::string Name() const;
    Member& GetMember(std::string_view name);
    void TakeMembersOf(TableInfo& other);

    bool IsObjectClass() const { return type && type->accepts; }
    bool IsA(const std::type_info& ancestor) const { return info == &ancestor || (base && base->IsA(ancestor)); }

    std::string path;
    std::vector<std::unique_ptr<Member>> members;
    std::vector<const CallbackType*> callbackTypes;
    Variant* lastVariant = nullptr;
    bool isEnumeration = false;
    const char* script = nullptr;  // of lua/, which completes the table

    // For a class.
    const std::type_info* info = nullptr;
    std::shared_ptr<ScriptType> type;  // null while the class is used but not declared
    TableInfo* base = nullptr;
    void* (*toBase)(void* record) = nullptr;
    std::optional<Shape> shape;

    // What stands in the Lua state.
    std::set<std::string> installedPaths;
    size_t installedMembers = 0;
    LuaTable descriptor;  // see lua/classes.lua
    int metatable = 0;    // a registry reference
};

}  // namespace engine::script
