/*
 * Turns the player's events and value changes into script calls, and script calls meant for the
 * server into packets. The player's own events pass along the shared LuaPlayer, which reads the
 * Player live.
 */
#include "net/login/models/player.h"

#include "core/util.h"
#include "net/link/net.h"
#include "net/sdk/channel/sdk_manager.h"
#include "net/wire/packet.pb.h"
#include "platform/phone/phone.h"

using OrvoFramework::Util;

Player::Player()
    : _lua_player(std::make_shared<LuaPlayer>(*this)), _player_values(std::bind_front(&Player::OnValueChange, this)) {}

void Player::Init() {
    _player_values.Init();
    _player_vars.Init();
}

void Player::OnLogin() const {
    Util::CallMethod("Player", "OnLogin", _lua_player);
    engine::Phone::Get().crashAgent->SetUserId(Format("id:{0} name:{1}", Id, NickName));
}

void Player::OnLogout() const {
    Util::CallMethod("Player", "OnLogout", _lua_player);
}

void Player::Release() const {
    Util::CallMethod("Player", "OnRelease", _lua_player);
}

void Player::OnRemoteScriptCall(const std::string& buffer) const {
    Util::CallMethod("Rpc", "OnCallScript", buffer);
}

void Player::OnValueChange(std::uint32_t key, std::int64_t change, int source) const {
    // A double holds integers exactly only up to 2^53, so scripts may see a huge change rounded;
    // the SDK gets the integer.
    Util::CallMethod("Player", "OnValueChange", _lua_player, key, static_cast<double>(change), source);
    SDKManager::OnValueChanged(key, change, source);
}

void LuaPlayer::SetGuildId(std::uint64_t guildid) {
    _player.GuildId = guildid;
    // The guild's name and other fields stay; GetMyGuild returns null from here on, until another
    // id is set.
    if (guildid == 0) _lua_guild->Clear();
}

void LuaPlayer::CallServerScript(const std::string& buffer) const {
    Packet::ScriptCallNtf call;
    call.set_buff(buffer);
    Net::Instance()->Send(Packet::SCRIPTCALL_NTF, call, true);
}
