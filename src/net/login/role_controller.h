#pragma once

#include <string>
#include <vector>

#include "core/game_module.h"

/// One of the account's roles on the game server.
struct RoleInfo {
    std::uint64_t id = 0;
    std::string nickname;
    int role = 0;  // the profession
};

/// Lists the account's roles and enters the first. Without one it hands over to the scripts, which create it.
class RoleController : public GameModule {
public:
    static std::shared_ptr<RoleController> Instance();

    void ListRole();
    void OnListRoleResponse(std::vector<RoleInfo> rolelist);
    void CreateRole(const std::string& nickname, int role);
    void OnCreateRoleResponse(std::uint64_t roleid) { SelectRoleToEnterGame(roleid); }
    void RemoveRole(std::uint64_t roleid);
    void OnRemoveRoleResponse(std::uint64_t roleid);

    /// Closes the update screens and calls the script's `EnterGame.Enter`.
    static void HandOverToScripts(bool hasRole);

private:
    void SelectRoleToEnterGame(std::uint64_t roleid);

    std::vector<RoleInfo> _rolelist;
};
