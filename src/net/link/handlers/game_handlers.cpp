/*
 * Takes in what the server pushes during play and copies it into the shared player, guild and
 * server clock. RegisterGameHandlers ties each message id to one function, and the dispatcher then
 * calls that function with the parsed message. The handlers send no answer and keep no state of
 * their own. Value messages are passed on whole, while variable messages are applied one entry at
 * a time.
 */
#include "net/link/handlers/handlers.h"
#include "net/login/models/player.h"
#include "net/sdk/channel/sdk_manager.h"
#include "net/wire/packet.pb.h"
#include "services/server_time.h"

using namespace Packet;

namespace {

/// Every received packet has refreshed the heartbeat already.
void PacketHandlerClientPingRep(const ClientPing&) {}

void PacketHandlerServerTimeSync(const ServerTimeSync& message) {
    // Server time goes first and local time second. Both are doubles, so the compiler would not
    // notice a swap.
    ServerTime::Init(static_cast<double>(message.time()), static_cast<double>(message.local_time()));
}

void PacketHandlerScriptCallNtf(const ScriptCallNtf& message) {
    Player::Self().OnRemoteScriptCall(message.buff());
}

void PacketHandlerPlayerBaseInfoSync(const PlayerBaseInfoSync& message) {
    Player& player = Player::Self();
    player.Id = message.id();
    player.Role = message.role();
    player.NickName = message.nickname();
    player.AutoGraph = message.autograph();
    Log::Info("【玩家】基础信息同步，角色ID = {0}，职业 = {1}, 昵称 = {2}，创建时间 = {3}", player.Id, player.Role,
              player.NickName, message.createtime());
    // Comes after the fields are filled, so the player is already up to date when the SDK is told.
    // The creation time is only passed on and logged, not kept in the player here.
    SDKManager::OnPlyerLogin(message.createtime());
}

void PacketHandlerPlayerValuesSync(const PlayerValuesSync& message) {
    Player::Self().GetValues().OnValuesSync(message);
}

void PacketHandlerPlayerVarsSync(const PlayerVarsSync& message) {
    // Entries are applied in the order of the message, so a repeated key is synced again with its
    // later value. An empty message changes nothing.
    for (const auto& entry : message.vars()) Player::Self().GetVars().OnSync(entry.key(), entry.value());
}

void PacketHandlerGuildBaseInfoSync(const GuildBaseInfoSync& message) {
    Guild& guild = Guild::Self();
    guild.id = message.id();
    guild.name = message.name();
    guild.declaration = message.declaration();
    guild.joinlimit = message.joinlimit();
    guild.needapprove = message.needapprove();
    guild.flag = message.flag();
    // This message brings no level, so the log shows the one that the guild already had.
    Log::Info("【公会】基础信息同步，公会ID = {0}，等级 = {1}, 昵称 = {2}", guild.id, guild.level, guild.name);
}

void PacketHandlerGuildValuesSync(const GuildValuesSync& message) {
    Guild::Self().GetValues().OnValuesSync(message);
}

void PacketHandlerGuildVarsSync(const GuildVarsSync& message) {
    for (const auto& entry : message.vars()) Guild::Self().GetVars().OnSync(entry.key(), entry.value());
}

}  // namespace

void RegisterGameHandlers() {
    RegisterHandler(CLIENT_PING, PacketHandlerClientPingRep);
    RegisterHandler(SERVERTIME_SYNC, PacketHandlerServerTimeSync);
    RegisterHandler(SCRIPTCALL_NTF, PacketHandlerScriptCallNtf);
    RegisterHandler(PLAYER_BASEINFO_SYNC, PacketHandlerPlayerBaseInfoSync);
    RegisterHandler(PLAYER_VALUES_SYNC, PacketHandlerPlayerValuesSync);
    RegisterHandler(PLAYER_VARS_SYNC, PacketHandlerPlayerVarsSync);
    RegisterHandler(GUILD_BASEINFO_SYNC, PacketHandlerGuildBaseInfoSync);
    RegisterHandler(GUILD_VALUES_SYNC, PacketHandlerGuildValuesSync);
    RegisterHandler(GUILD_VARS_SYNC, PacketHandlerGuildVarsSync);
}
