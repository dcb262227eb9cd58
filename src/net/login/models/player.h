#pragma once

#include "net/login/models/guild.h"
#include "platform/base/bytes.h"

class LuaPlayer;
using PlayerValues = SyncedValues;
using PlayerVars = SyncedVars;

/// The signed-in player, as the servers have described them.
class Player {
public:
    static Player& Self() { return engine::Single<Player>(); }
    Player();
    Player(const Player&) = delete;

    /// Clears the values and the variables, and keeps the rest.
    void Init();
    PlayerValues& GetValues() { return _player_values; }
    PlayerVars& GetVars() { return _player_vars; }
    std::shared_ptr<LuaPlayer> GetLua() const { return _lua_player; }

    // These tell the scripts.
    void OnLogin() const;
    void OnLogout() const;
    void Release() const;
    void OnRemoteScriptCall(const std::string& buffer) const;

    std::uint64_t Id = 0;
    std::uint32_t Role = 0;  // the profession
    std::string NickName;
    std::string AutoGraph;
    std::uint64_t GuildId = 0;
    std::uint64_t Accid = 0;

private:
    void OnValueChange(std::uint32_t key, std::int64_t change, int source) const;

    std::shared_ptr<LuaPlayer> _lua_player;
    PlayerValues _player_values;
    PlayerVars _player_vars;
};

/// What scripts see of the player, and their way to the server.
class LuaPlayer {
public:
    explicit LuaPlayer(Player& player) : _player(player), _lua_guild(Guild::Self().GetLua()) {}

    std::uint64_t Id() const { return _player.Id; }
    std::uint32_t Role() const { return _player.Role; }
    std::string NickName() const { return _player.NickName; }
    std::string AutoGraph() const { return _player.AutoGraph; }
    std::uint64_t GuildId() const { return _player.GuildId; }
    std::int64_t GetVar(std::uint32_t group, std::uint32_t id) const { return _player.GetVars().GetVar(group, id); }
    std::int64_t GetValue(std::uint32_t key) const { return _player.GetValues().GetValue(key); }
    std::shared_ptr<LuaGuild> GetMyGuild() const { return _player.GuildId == 0 ? nullptr : _lua_guild; }

    void SetRole(std::uint32_t role) { _player.Role = role; }
    void SetNickName(std::string nickname) { _player.NickName = std::move(nickname); }
    void SetAutoGraph(std::string autograph) { _player.AutoGraph = std::move(autograph); }
    /// 0 also clears the guild's values and variables.
    void SetGuildId(std::uint64_t guildid);

    /// One made while the link is down reaches the server after the relogin.
    void CallServerScript(const std::string& buffer) const;

private:
    Player& _player;
    std::shared_ptr<LuaGuild> _lua_guild;
};
