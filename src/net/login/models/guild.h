/*
 * Holds the guild's data once and offers it twice: C++ code uses the fields of Guild, and scripts
 * use a LuaGuild that refers back to them. The view stores nothing of its own, so a change by one
 * side is seen by the other at once. Reported changes of the synced values also go out to the
 * scripts through OnValueChange.
 */
#pragma once

#include <memory>
#include <string>

#include "net/login/models/synced_numbers.h"
#include "platform/base/single.h"

class LuaGuild;
using GuildValues = SyncedValues;
using GuildVars = SyncedVars;

/// The player's guild, as the server has described it.
class Guild {
public:
    static Guild& Self() { return engine::Single<Guild>(); }
    Guild();
    // A copy would share a view and a callback that are bound to the first object.
    Guild(const Guild&) = delete;

    /// Clears the values and the variables, and keeps the rest.
    void Init();
    GuildValues& GetValues() { return _guild_values; }
    GuildVars& GetVars() { return _guild_vars; }
    std::shared_ptr<LuaGuild> GetLua() const { return _lua_guild; }

    std::uint64_t id = 0;
    std::string name;
    int level = 0;
    std::string declaration;
    int joinlimit = 0;  // the lowest level that may join
    int needapprove = 0;
    int flag = 0;

private:
    void OnValueChange(std::uint32_t key, std::int64_t change, int source) const;

    std::shared_ptr<LuaGuild> _lua_guild;
    GuildValues _guild_values;
    GuildVars _guild_vars;
};

/// What scripts see of the guild.
class LuaGuild {
public:
    explicit LuaGuild(Guild& guild) : _guild(guild) {}

    std::uint64_t Id() const { return _guild.id; }
    std::string Name() const { return _guild.name; }
    std::string GetDeclaration() const { return _guild.declaration; }
    int GetJionLvlLimit() const { return _guild.joinlimit; }
    // Group and id are joined into one 64-bit key, so group 1 with id 2 reads key 4294967298.
    std::int64_t GetVar(std::uint32_t group, std::uint32_t id) const { return _guild.GetVars().GetVar(group, id); }
    std::int64_t GetValue(std::uint32_t key) const { return _guild.GetValues().GetValue(key); }

    void SetName(std::string name) { _guild.name = std::move(name); }
    void SetDeclaration(std::string declaration) { _guild.declaration = std::move(declaration); }
    void SetJoinLvlLimit(int limit) { _guild.joinlimit = limit; }
    void Clear() { _guild.Init(); }

private:
    Guild& _guild;
};
