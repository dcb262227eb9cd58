/*
 * Hands scripts the player, the guild and the functions of the sales channel. LuaPlayer and
 * LuaGuild are facades over Player::Self() and Guild::Self(), so scripts work on those models
 * through them. The LuaHelper entries fetch the model or the SDK object when called, not when
 * bound.
 */
#include "binding/binding.h"
#include "net/login/models/player.h"
#include "net/sdk/channel/kavo_sdk_mgr.h"
#include "net/sdk/channel/sdk_manager.h"

using namespace engine;

namespace {

// There is one model of each kind, so a new facade shows that one, whatever it is given.
void BindModels(script::Module& module) {
    // New takes any arguments and ignores them. Two calls give two separate facades over the same
    // player, so a change made through one concerns the model behind both. GetMe below returns
    // what the player's GetLua gives instead of making a facade here.
    module.Class<LuaPlayer>("LuaPlayer")
        .Function("New", [](Variadic) { return std::make_shared<LuaPlayer>(Player::Self()); })
        .Method("SetRole", &LuaPlayer::SetRole)
        .Method("SetNickName", &LuaPlayer::SetNickName)
        .Method("SetGuildId", &LuaPlayer::SetGuildId)
        .Method("SetAutoGraph", &LuaPlayer::SetAutoGraph)
        .Method("GetVar", &LuaPlayer::GetVar)
        .Method("GetValue", &LuaPlayer::GetValue)
        .Method("GetMyGuild", &LuaPlayer::GetMyGuild)
        .Method("CallServerScript", &LuaPlayer::CallServerScript)
        .Property("Id", &LuaPlayer::Id)
        .Property("Role", &LuaPlayer::Role)
        .Property("NickName", &LuaPlayer::NickName)
        .Property("GuildId", &LuaPlayer::GuildId)
        .Property("AutoGraph", &LuaPlayer::AutoGraph);

    // GetDeclaration is a property in spite of its verb, so scripts read it without calling it.
    // GetJionLvlLimit is a method, and scripts must use exactly this spelling.
    module.Class<LuaGuild>("LuaGuild")
        .Function("New", [](Variadic) { return std::make_shared<LuaGuild>(Guild::Self()); })
        .Method("SetName", &LuaGuild::SetName)
        .Method("SetDeclaration", &LuaGuild::SetDeclaration)
        .Method("SetJoinLvlLimit", &LuaGuild::SetJoinLvlLimit)
        .Method("GetJionLvlLimit", &LuaGuild::GetJionLvlLimit)
        .Method("GetVar", &LuaGuild::GetVar)
        .Method("GetValue", &LuaGuild::GetValue)
        .Property("Id", &LuaGuild::Id)
        .Property("Name", &LuaGuild::Name)
        .Property("GetDeclaration", &LuaGuild::GetDeclaration);

    module.Library("OrvoFramework.LuaHelper")
        .Function("GetMe", [] { return Player::Self().GetLua(); })
        .Function("GetMyGuild", [] { return Guild::Self().GetLua(); });
}

void BindChannel(script::Module& module) {
    // GetChannelID needs a lambda because channelId is called on an instance; the other entries
    // are functions that need no object.
    module.Library("OrvoFramework.LuaHelper")
        .Function("PayItem", SDKManager::Pay)
        .Function("GetPlatform", SDKManager::GetGroupChannel)
        .Function("GetChannelID", [] { return KavoSDKMgr::Inst().channelId(); })
        .Function("OpenOppoCommunity", SDKManager::OpenOppoCommunity)
        .Function("OnBuyPrivilege", SDKManager::OnBuyPrivilege);
}

const RegisterBinding kModelsBinding(BindModels);
const RegisterBinding kChannelBinding(BindChannel);

}  // namespace
