/*
 * Handles the answers to listing, creating, removing and entering roles. Each handler first has
 * LogResult log the outcome and decide between success and failure. Success goes on to the
 * RoleController or the player, and to the SDK where it has to know. The listing, creating and
 * entering handlers hide the connecting wait themselves on failure.
 */
#include "net/link/handlers/handlers.h"
#include "net/login/connecting_wait.h"
#include "net/login/login_boxes.h"
#include "net/login/models/player.h"
#include "net/login/role_controller.h"
#include "net/sdk/channel/sdk_manager.h"
#include "net/wire/packet.pb.h"

using namespace Packet;

namespace {

/// Logs the text that goes with the answer's code, and says whether that is success.
template <class Answer>
bool LogResult(const Answer& answer, const char* succeeded, const char* badParameter, const char* unknownError) {
    // Works for any answer type that declares SUCCESS and PARAM_ERROR; other codes, including that
    // of an unreadable answer, count as unknown errors.
    switch (answer.errcode()) {
        case Answer::SUCCESS: Log::Info(succeeded); return true;
        case Answer::PARAM_ERROR: Log::Info(badParameter); return false;
        default: Log::Info(unknownError); return false;
    }
}

void PacketHandlerListRoleRep(const ListRoleRep& message) {
    if (!LogResult(message, "列举角色成功", "列举角色失败，参数错误", "列举角色失败，未知错误")) {
        return ConnectingWait::Hide();
    }
    std::vector<RoleInfo> roles;
    for (const auto& role : message.rolelist()) roles.push_back({role.id(), role.nickname(), role.role()});
    RoleController::Instance()->OnListRoleResponse(std::move(roles));
}

void PacketHandlerCreateRoleRep(const CreateRoleRep& message) {
    if (!LogResult(message, "创建角色成功", "创建角色失败，参数错误", "创建角色失败，未知错误")) {
        // A parameter error is shown as a bad role name, since the name is what the player can
        // change. Other failures get the general hint.
        const bool isBadName = message.errcode() == CreateRoleRep::PARAM_ERROR;
        LoginBoxes::ShowOk(isBadName ? LoginHint::BadRoleName : LoginHint::RoleNotCreated);
        return ConnectingWait::Hide();
    }
    // The controller learns of the new role before the SDK does.
    RoleController::Instance()->OnCreateRoleResponse(message.roleid());
    SDKManager::OnRoleCreate(message.roleid(), message.nickname(), message.create_time());
}

void PacketHandlerRemoveRoleRep(const RemoveRoleRep& message) {
    if (!LogResult(message, "删除角色成功", "删除角色失败，参数错误", "删除角色失败，未知错误")) return;
    RoleController::Instance()->OnRemoveRoleResponse(message.roleid());
}

void PacketHandlerEnterRoleRep(const EnterRoleRep& message) {
    if (!LogResult(message, "进入游戏成功", "进入游戏失败，参数错误", "进入游戏失败，未知错误")) {
        ConnectingWait::Hide();
        // Logout is handed to the box as its callback, not called here.
        return LoginBoxes::ShowOk(LoginHint::UnknownError, SDKManager::Logout);
    }
    // The scripts take over before the player's login is run, and the SDK is told last.
    RoleController::HandOverToScripts(true);
    Player::Self().OnLogin();
    SDKManager::OnRoleLogin();
}

}  // namespace

void RegisterRoleHandlers() {
    RegisterHandler(LISTROLE_REP, PacketHandlerListRoleRep);
    RegisterHandler(CREATEROLE_REP, PacketHandlerCreateRoleRep);
    RegisterHandler(REMOVEROLE_REP, PacketHandlerRemoveRoleRep);
    RegisterHandler(ENTERROLE_REP, PacketHandlerEnterRoleRep);
}
