/*
 * Opens the launch settings, the server list and the download manager to scripts. Three functions
 * describe classes and libraries to a script::Module, and the RegisterBinding constants at the end
 * queue them until LuaBinder::Bind runs them for a state. The entries hold accessors and member
 * pointers rather than values, so a script reaches the C++ singletons at the moment it uses them.
 * The quoted names are what scripts see; they are plain strings that the compiler does not check
 * against the members.
 */
#include "binding/binding.h"
#include "launch/config/debug_config.h"
#include "launch/config/package_config.h"
#include "launch/config/server_list_config.h"
#include "launch/config/web_config.h"
#include "launch/download/download_manager.h"
#include "launch/notices/notice_config.h"
#include "launch/update/resource_update_module.h"

using namespace engine;
using OrvoFramework::DownloadManager;

namespace {

void BindSwitches(script::Module& module) {
    module.Class<JsonConfigBase>("JsonConfigBase").Constructor<>();

    // ConfigStr is bound with ReadOnly, unlike the flags around it, so scripts can read the text
    // but are given no way to assign it.
    module.Class<DebugConfig, JsonConfigBase>("DebugConfig")
        .Constructor<>()
        .StaticProperty("Instance", DebugConfig::Instance)
        .StaticField("jsonFile", &DebugConfig::jsonFile)
        .ReadOnly("ConfigStr", &DebugConfig::ConfigStr)
        .Field("log_view_flag", &DebugConfig::log_view_flag)
        .Field("gm_view_flag", &DebugConfig::gm_view_flag)
        .Field("pay_debug_flag", &DebugConfig::pay_debug_flag)
        .Field("pay_debug_flag_value", &DebugConfig::pay_debug_flag_value);

    module.Class<WebConfig, JsonConfigBase>("WebConfig")
        .Constructor<>()
        .StaticProperty("Instance", WebConfig::Instance)
        .StaticField("jsonFile", &WebConfig::jsonFile)
        .Method("GetPayCallbackUrl", &WebConfig::GetPayCallbackUrl)
        .Field("battle_error_upload_ip", &WebConfig::battle_error_upload_ip)
        .Field("battle_replay_ip", &WebConfig::battle_replay_ip)
        .Field("config_type", &WebConfig::config_type)
        .Field("res_update_config", &WebConfig::res_update_config)
        .Field("channels", &WebConfig::channels)
        .Field("languages", &WebConfig::languages)
        .Field("download_ab_v2", &WebConfig::download_ab_v2);

    using Buttons = WebConfig::ResUpdateConfig;
    // No Constructor is declared here or for WebConfig.Channel, so scripts work with the objects
    // that native code made. The dotted name mirrors the nesting of the C++ type.
    module.Class<Buttons>("WebConfig.ResUpdateConfig")
        .Field("show_image_type", &Buttons::show_image_type)
        .Field("show_btn_type", &Buttons::show_btn_type)
        .Field("show_btn_url1", &Buttons::show_btn_url1)
        .Field("show_btn_url2", &Buttons::show_btn_url2);

    module.Class<WebConfig::Channel>("WebConfig.Channel")
        .Field("sdk_id", &WebConfig::Channel::sdk_id)
        .Field("channel_id", &WebConfig::Channel::channel_id)
        .Field("pay_callback_url", &WebConfig::Channel::pay_callback_url);
}

void BindServerList(script::Module& module) {
    module.Class<ServerListConfig, JsonConfigBase>("ServerListConfig")
        .Constructor<>()
        .StaticProperty("Instance", ServerListConfig::Instance)
        .Method("GetServerList", &ServerListConfig::GetServerList)
        .Method("GetServerConfig", &ServerListConfig::GetServerConfig)
        .Method("GetLoginUrls", &ServerListConfig::GetLoginUrls)
        .Field("IsOriginLoginMode", &ServerListConfig::IsOriginLoginMode);

    using Game = ServerListConfig::ServerList::Game;
    module.Class<Game>("ServerListConfig.ServerList.Game")
        .Constructor<>()
        .Field("id", &Game::id)
        .Field("name", &Game::name)
        .Field("state", &Game::state)
        .Field("logins", &Game::logins)
        .Field("urls", &Game::urls);

    using Zone = ServerListConfig::Zone;
    // Zone is the element type of the list and also the argument type of the three callbacks
    // below. Going through one alias keeps the four entries in step if that type changes.
    module.ListOf<Zone>("List_ServerListConfig_ServerList_Game");
    module.Library("Runtime")
        .Delegate<Callback<bool(Zone)>>("Predicate_ServerListConfig_ServerList_Game")
        .Delegate<Action<Zone>>("Action_ServerListConfig_ServerList_Game")
        .Delegate<Callback<int(Zone, Zone)>>("Comparison_ServerListConfig_ServerList_Game");
}

// Leaves a script to give just the button's name. The handler does nothing, but it has to be
// passed: it is the action that the comment below speaks of.
void OpenNoticeInGame(const std::string& btn_name) {
    // With an action of its own, the button opens no link.
    NoticeConfig::Instance().ShowNoticeUI(
        NoticeInfoType::LoginNotice, [](const Ref<GameObject>&) {}, btn_name, "", true);
}

void BindDownloads(script::Module& module) {
    module.Class<DownloadManager, Manager>("OrvoFramework.DownloadManager")
        .Method("HttpDownload", &DownloadManager::HttpDownload)
        .Method("CloseCallBack", &DownloadManager::CloseCallBack);

    // Other binding files add functions to this same library name, so look through them too before
    // choosing a new one. The lambdas read their singleton on every call, which means a script
    // sees the present ConfigStr or ReviewMode and not the one at binding time. The two ConfigStr
    // lambdas return by value, so the script side gets a copy of the text.
    module.Library("OrvoFramework.LuaHelper")
        .Function("GetDownloadManager", DownloadManager::GetInst)
        .Function("GetServerNameByID", [](int id) { return ServerListConfig::Instance().GetServerNameByID(id); })
        .Function("GetServerDebugFileContent", [] { return DebugConfig::Instance()->ConfigStr; })
        .Function("GetServerPackageConfigContent", [] { return EnhancedPackageConfig::Instance().ConfigStr; })
        .Function("IsReviewMode", [] { return ResourceUpdateModule::ReviewMode; })
        .Function("OpenNoticeInGame", OpenNoticeInGame);
}

const RegisterBinding kSwitchesBinding(BindSwitches);
const RegisterBinding kServerListBinding(BindServerList);
const RegisterBinding kDownloadsBinding(BindDownloads);

}  // namespace
