/*
 * Brings a verified player into the game by a chain of requests and replies. ListRole asks for the
 * roles; the reply enters the first one, or without a role either shows the overload box or hands
 * over to the scripts. The reply to CreateRole then enters the new role by the same path.
 */
#include "net/login/role_controller.h"

#include "core/ui/overlays/ui_waiting_panel_manager.h"
#include "core/util.h"
#include "launch/client.h"
#include "launch/config/server_list_config.h"
#include "launch/update/resource_update_module.h"
#include "net/link/net.h"
#include "net/login/connecting_wait.h"
#include "net/login/login_manager.h"
#include "net/login/models/player.h"
#include "net/wire/packet.pb.h"

namespace {

// Single keeps this one shared pointer, so Instance can hand out shared ownership of the same
// controller.
struct SharedController {
    std::shared_ptr<RoleController> controller = std::make_shared<RoleController>();
};

}  // namespace

std::shared_ptr<RoleController> RoleController::Instance() {
    return Single<SharedController>().controller;
}

void RoleController::ListRole() {
    Log::Info("列举角色列表...");
    ConnectingWait::Show();
    Net::Instance()->Send(Packet::LISTROLE_REQ, Packet::ListRoleReq(), true);
}

void RoleController::OnListRoleResponse(std::vector<RoleInfo> rolelist) {
    _rolelist = std::move(rolelist);
    if (!_rolelist.empty()) return SelectRoleToEnterGame(_rolelist.front().id);

    // Only this branch hides the overlay that ListRole showed; with a role it is left up while the
    // enter request is under way.
    ConnectingWait::Hide();
    // BURST turns away a player without a role; one who has a role never reaches this test.
    if (ServerListConfig::Instance().GetServerState(Client::Zone) == ServerListConfig::BURST) {
        LoginManager::Instance()->ShowVerifyErrorMessageBox(LoginManager::VERIFY_ERROR_GAME_OVERLOAD);
    } else {
        HandOverToScripts(false);
    }
}

void RoleController::HandOverToScripts(bool hasRole) {
    if (const auto update = ResourceUpdateModule::GetInst()) update->ReleaseModule();
    OrvoFramework::Util::CallMethod("EnterGame", "Enter", hasRole);
}

void RoleController::SelectRoleToEnterGame(std::uint64_t roleid) {
    Player::Self().Id = roleid;
    Log::Info("登陆角色{0}...", roleid);
    Packet::EnterRoleReq request;
    request.set_roleid(roleid);
    Net::Instance()->Send(Packet::ENTERROLE_REQ, request, true);
}

void RoleController::CreateRole(const std::string& nickname, int role) {
    Log::Info("创建角色{0}...", nickname);
    UI_Waiting_Panel_Manager::GetInstance()->ShowUI(FloatType::NETCONNECTING, 0);
    Packet::CreateRoleReq request;
    request.set_nickname(nickname);
    request.set_role(role);
    Net::Instance()->Send(Packet::CREATEROLE_REQ, request, true);
}

void RoleController::RemoveRole(std::uint64_t roleid) {
    Log::Info("删除角色{0}...", roleid);
    Packet::RemoveRoleReq request;
    request.set_roleid(roleid);
    Net::Instance()->Send(Packet::REMOVEROLE_REQ, request, true);
}

void RoleController::OnRemoveRoleResponse(std::uint64_t roleid) {
    const auto role = std::ranges::find(_rolelist, roleid, &RoleInfo::id);
    // An unknown id is ignored, since erasing the end iterator would be undefined.
    if (role != _rolelist.end()) _rolelist.erase(role);
}
