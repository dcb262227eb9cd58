/*
 * Reports each change of a guild value to the scripts, together with the view through which they
 * read the guild.
 */
#include "net/login/models/guild.h"

#include "core/util.h"

Guild::Guild()
    : _lua_guild(std::make_shared<LuaGuild>(*this)), _guild_values(std::bind_front(&Guild::OnValueChange, this)) {}

void Guild::Init() {
    _guild_values.Init();
    _guild_vars.Init();
}

void Guild::OnValueChange(std::uint32_t key, std::int64_t change, int source) const {
    OrvoFramework::Util::CallMethod("Guild", "OnValueChange", _lua_guild, key, change, source);
}
