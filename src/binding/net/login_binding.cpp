/*
 * Gives scripts the login manager, the role controller and the login panel. Most entries point
 * straight at C++ members, while role data passes through two converters: ListRoles turns native
 * roles into tables on the way out, and OnListRoleResponse turns tables into RoleInfo on the way
 * in. The constants at the end queue the binding functions for LuaBinder::Bind. Scripts depend on
 * the quoted names, so a C++ member can be renamed freely as long as its string stays.
 */
#include "binding/binding.h"
#include "core/framework/app_facade.h"
#include "net/login/login_manager.h"
#include "net/login/role_controller.h"
#include "net/sdk/panels/ui_login_panel_update.h"

using namespace engine;

namespace {

/// A list of plain tables.
LuaValue ListRoles(LoginManager& login) {
    // Built anew on each read of the RoleList property. A script that edits the returned tables
    // therefore leaves the manager's own roles as they were, and a script that reads the property
    // in a loop pays for the conversion each time.
    LuaValues roles;
    for (const LoginRole& role : login.RoleList()) {
        // The keys are the field names that scripts read. A role with zone 3 and level 12 becomes
        // a table whose zone is 3 and whose level is 12. With no roles the loop adds nothing and
        // the result is an empty list.
        roles.push_back(LuaValue::FromJson({{"zone", role.zone},
                                            {"id", role.id},
                                            {"nickname", role.nickname},
                                            {"level", role.level},
                                            {"timestamp", role.timestamp}}));
    }
    return LuaValue::List(std::move(roles));
}

void BindLoginManager(script::Module& module) {
    // CallLuaFunction is a Function, so it is called without a manager, and its lambda passes on
    // whatever arguments follow the name. RaiseTestError throws on every call and never returns
    // normally, which lets a script try out how native errors reach it. RoleList is bound to the
    // converter above and not to the member of that name.
    module.Class<LoginManager, Manager>("LoginManager")
        .Function("CallLuaFunction",
                  [](const std::string& name, Variadic args) { LoginManager::CallLuaFunction(name, args); })
        .Method("ShowLoginPanel", &LoginManager::ShowLoginPanel)
        .Method("SetLoginUIInited", &LoginManager::SetLoginUIInited)
        .Method("LoginVerifyReq", &LoginManager::LoginVerifyReq)
        .Method("LoginRolesReq", &LoginManager::LoginRolesReq)
        .Method("GameVerifyReq", &LoginManager::GameVerifyReq)
        .Method("Logout", &LoginManager::Logout)
        .Method("UnLogin", &LoginManager::UnLogin)
        .Method("OriginLogin", &LoginManager::OriginLogin)
        .Method("AccountLogin", &LoginManager::AccountLogin)
        .Method("GameLogin", &LoginManager::GameLogin)
        .Method("Relogin", &LoginManager::Relogin)
        .Method("LoginRolesSync", &LoginManager::LoginRolesSync)
        .Method("ShowVerifyErrorMessageBox", &LoginManager::ShowVerifyErrorMessageBox)
        .Method("JumpToCheckUpdate", &LoginManager::JumpToCheckUpdate)
        .Method("CloseLogin", &LoginManager::CloseLogin)
        .Method("SwitchAccount", &LoginManager::SwitchAccount)
        .Method("ExitGame", &LoginManager::ExitGame)
        .Method("IsInGame", &LoginManager::IsInGame)
        .Method("ForceLogOut", &LoginManager::ForceLogOut)
        .Method("RaiseTestError", [](LoginManager&) { throw MissingReferenceError("a null reference, as a test"); })
        .StaticProperty("Instance", LoginManager::Instance)
        .Field("Account", &LoginManager::Account)
        .Field("Password", &LoginManager::Password)
        .Field("NeedUpdateRoleListFromServer", &LoginManager::NeedUpdateRoleListFromServer)
        .Field("LastError", &LoginManager::LastError)
        .Field("errorcode_connect", &LoginManager::errorcode_connect)
        .Field("errorcode_verify", &LoginManager::errorcode_verify)
        .Property("Accid", &LoginManager::Accid)
        .Property("RoleList", ListRoles)
        .Property("IsOriginLoginMode", &LoginManager::IsOriginLoginMode);

    // Asks the facade for the manager on each call, whereas the Instance property above goes
    // through LoginManager::Instance.
    module.Library("OrvoFramework.LuaHelper").Function("GetLoginManager", [] {
        return AppFacade::Instance().GetManager<LoginManager>(OrvoFramework::ManagerName::LoginManager);
    });
}

/// Takes tables with the fields id, nickname and role.
void OnListRoleResponse(RoleController& controller, const std::vector<LuaValue>& rolelist) {
    // Filled completely before the controller is called, so an entry that throws during conversion
    // leaves the controller untouched. An empty list still reaches it, as an empty vector.
    std::vector<RoleInfo> roles;
    for (const LuaValue& entry : rolelist) {
        const Json role = entry.ToJson();
        // The id is required: at() throws when it is missing. The other two fields may be left
        // out, so a table with only id 7 becomes {7, "", 0}. A default covers a missing key only;
        // a nickname that is present but not a string throws as well. The order of the values must
        // follow the order of the members in RoleInfo.
        roles.push_back({role.at("id").get<std::uint64_t>(), role.value("nickname", ""), role.value("role", 0)});
    }
    controller.OnListRoleResponse(std::move(roles));
}

void BindRoleController(script::Module& module) {
    // OnListRoleResponse without a class in front names the converter above, which takes tables.
    // The other two response handlers are bound to the controller's own members.
    module.Class<RoleController, GameModule>("RoleController")
        .Method("ListRole", &RoleController::ListRole)
        .Method("OnListRoleResponse", OnListRoleResponse)
        .Method("CreateRole", &RoleController::CreateRole)
        .Method("OnCreateRoleResponse", &RoleController::OnCreateRoleResponse)
        .Method("RemoveRole", &RoleController::RemoveRole)
        .Method("OnRemoveRoleResponse", &RoleController::OnRemoveRoleResponse)
        .StaticProperty("Instance", RoleController::Instance);
}

void BindLoginPanel(script::Module& module) {
    using Panel = UI_Login_Panel_Update;
    // Two fields go by other names in scripts than in C++: Login_State is m_LoginState, and
    // InitServerID is initServerId. No Instance is offered here, unlike for the two classes above.
    module.Class<Panel, Component>("UI_Login_Panel_Update")
        .Method("CheckLoginNoticeExist", &Panel::CheckLoginNoticeExist)
        .Method("ShowLoginNoticeUI", &Panel::ShowLoginNoticeUI)
        .Method("SetServerList", &Panel::SetServerList)
        .Method("OnSwitchServerButtonClick", &Panel::OnSwitchServerButtonClick)
        .Method("OnServerItemButtonClick", &Panel::OnServerItemButtonClick)
        .Method("OnServerLoginButtonClick", &Panel::OnServerLoginButtonClick)
        .Method("OnResetCache", &Panel::OnResetCache)
        .Method("OnBackButtonClick", &Panel::OnBackButtonClick)
        .Method("LoginWithNewMode", &Panel::LoginWithNewMode)
        .Method("LoginWithOldMode", &Panel::LoginWithOldMode)
        .Method("OnLoginButtonClick", &Panel::OnLoginButtonClick)
        .Method("OnEnterGameButtonClick", &Panel::OnEnterGameButtonClick)
        .Method("CloseUI", &Panel::CloseUI)
        .Method("OnClickLoginRetry", &Panel::OnClickLoginRetry)
        .Method("GetRememberedPassword", &Panel::GetRememberedPassword)
        .Field("m_ServerOptionMax", &Panel::m_ServerOptionMax)
        .Field("Login_State", &Panel::m_LoginState)
        .Field("InitServerID", &Panel::initServerId);
}

// Bind runs these in the order in which they are built, which within one file is the order
// written. The language does not fix their order relative to constants in other files.
const RegisterBinding kLoginManagerBinding(BindLoginManager);
const RegisterBinding kRoleControllerBinding(BindRoleController);
const RegisterBinding kLoginPanelBinding(BindLoginPanel);

}  // namespace
