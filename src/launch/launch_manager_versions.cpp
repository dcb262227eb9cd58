// The decision between a patch and a new client.
#include "launch/client.h"
#include "launch/config/server_list_config.h"
#include "launch/launch_boxes.h"
#include "launch/launch_manager.h"
#include "launch/notices/notice_config.h"
#include "launch/update/resource_update_module.h"
#include "platform/os/device.h"
#include "platform/os/files.h"
#include "platform/os/net/web_address.h"
#include "platform/os/roots.h"

using namespace engine;
using Module = ResourceUpdateModule;

namespace {

/// In the data folder of a tester's device, it lets the launch pass a closed server.
constexpr const char* kTesterMarker = "qx.tmp";
constexpr const char* kServerListName = "server_list.json";

}  // namespace

Routine LaunchManager::Download() {
    const ServerListConfig& servers = ServerListConfig::Instance();
    const std::string version = Client::Version;
    Log::Info("ClientVer({0})[{1}],ServerMinVer[{2}],ServerMaxVer[{3}],FileServerUrl[{4}]",
              Module::GetClientVersionType(), version, servers.GetServerMinVersoin(), servers.GetServerMaxVersoin(),
              Client::FileServerUrl().value_or(""));

    if (Module::ReviewMode) {
        co_await DownloadPatchFiles(_group.group, false);
        Log::Info("ReviewMode跳过资源更新");
    } else if (servers.InVersion(version)) {
        const bool isWholeAndLatest = !Module::IsMiniClient() && servers.IsLatestVersion(version);
        co_await DownloadPatchFiles(_group.group, !isWholeAndLatest);
    } else {
        m_IsShowCloseServerNotice = false;
        const std::string url = FullClientUrl();
        co_await DownloadTotalBinary(url);
    }
}

Routine LaunchManager::DownloadPatchFiles(std::string group, bool isDownLoadClientVersionFile) {
    // Only another server list can mend a refused patch address.
    while (!SetPatchDownloadUrl(group)) {
        co_await LaunchBoxes::ShowFailureAndWait(kServerListName);
        co_await DownloadAndLoadServerList();
    }
    if (CheckNeedShowCloseServerNotice()) co_return;
    Log::Warning("DownloadPatchFiles Continue");

    const Ref<Module> module = Module::GetInst();
    if (isDownLoadClientVersionFile) {
        Log::Warning("[ResUpdate] TryDownloadClientVersionFile");
        module->TryDownloadClientVersionFile();
        co_await WaitUntil([&] { return module->isClientFileDown; });
        Log::Warning("[ResUpdate] DownloadClientVersionFile OK");
    }
    module->StartCheckABFile();
    co_await WaitUntil([&] { return module->isDown; });
}

bool LaunchManager::SetPatchDownloadUrl(const std::string& group) const {
    std::string url = ServerListConfig::Instance().GetPatchServerUrl();
    std::string refusal = WhyNotWebAddress(url);
    // Else whoever sits on the plain road could change the code that a secure list points to.
    if (refusal.empty() && IsSecureWebAddress(m_ServerListSource) && !IsSecureWebAddress(url)) {
        refusal = "the list came over https, and its bundles must too";
    }
    if (!url.empty() && !refusal.empty()) {
        Log::Error("[ResUpdate]the patch_url {0} of {1} is refused: {2}", QuotedAddress(url), kServerListName, refusal);
        return false;
    }
    if (url.empty()) url = _downloader->CurrentUrl() + group + "/assets";
    Log::Warning("[ResUpdate]SetPatchDownloadUrl:{0}", url);
    Single<UpdateState>().Url = std::move(url);
    Single<UpdateState>().Group = group;
    return true;
}

bool LaunchManager::CheckNeedShowCloseServerNotice() {
    NoticeConfig& notices = NoticeConfig::Instance();
    m_IsShowCloseServerNotice =
        notices.CheckNoticeExist(NoticeInfoType::CloseServerNotice) && !Files::Exists(Roots::Data() / kTesterMarker);
    if (m_IsShowCloseServerNotice) {
        notices.ShowNoticeUI(NoticeInfoType::CloseServerNotice, [](const Ref<GameObject>&) {
            NoticeConfig::Instance().CloseNoticeUI();
            Module::ReConnectServerAndDownload();
        });
    }
    return m_IsShowCloseServerNotice;
}

std::string LaunchManager::FullClientUrl() const {
    const auto channel = _group.channels.find(Client::ChannelToLocateGroup);
    const bool hasUrl = channel != _group.channels.end() && !channel->second.urls.empty();
    return hasUrl ? channel->second.urls.front() : "";
}

Routine LaunchManager::DownloadTotalBinary(std::string url) {
    Module::ChangeUIState(UIResUpdateStateEnum::ForceUpdate);
    NoticeConfig& notices = NoticeConfig::Instance();
    const auto isPressed = std::make_shared<bool>(false);
    const auto press = [isPressed](const Ref<GameObject>& = nullptr) { *isPressed = true; };

    // The link is the only way on, so a notice that its button has closed comes back.
    while (true) {
        if (notices.CheckNoticeExist(NoticeInfoType::ForceUpdateNotice)) {
            notices.ShowNoticeUI(NoticeInfoType::ForceUpdateNotice, press, "", url);
        } else {
            LaunchBoxes::ShowOk(NoticePanel::DescribeForcedUpdate(), press);
        }
        co_await WaitUntil([&] { return std::exchange(*isPressed, false); });
        if (!url.empty()) Device::Get().OpenUrl(url);
    }
}

Routine LaunchManager::ReCheckResUpdate() {
    Log::Info("[Launcher]Recheck resources update.");
    IsRecheckOk = true;
    if (!_downloader) co_return;  // there has been no launch
    co_await DownloadAndLoadServerList();
    if (ServerListConfig::Instance().IsLatestVersion(Client::Version) || Module::ReviewMode) co_return;

    // Once the module has been released, only the launcher can find out what is new.
    const Ref<Module> module = Module::GetInst();
    if (module) {
        SetPatchDownloadUrl(_group.group);
        module->TryDownloadFileTxt(true);
        co_await WaitUntil([&] { return !module || Module::IsFileListMd5Ok(); });
    }
    if (module) {
        Module::ReadFileListJsonVerify();
        Module::ChangeClientVersion2ServerNew();
        Module::CheckLocalPathABFileList();
        co_await WaitForEndOfFrame();
        if (Module::NeedUpdateABFileList().empty()) co_return;
    }
    IsRecheckOk = false;
    Log::Warning("[Launcher]二次检查资源更新未通过，返回启动位置更新资源！！");
}
