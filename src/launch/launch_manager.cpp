// The configuration downloads.
#include "launch/launch_manager.h"

#include "core/util.h"
#include "launch/client.h"
#include "launch/config/debug_config.h"
#include "launch/config/global_vars_config.h"
#include "launch/config/package_config.h"
#include "launch/config/product_config.h"
#include "launch/config/server_list_config.h"
#include "launch/config/web_config.h"
#include "launch/files/zip_helper.h"
#include "launch/launch_boxes.h"
#include "launch/launch_hooks.h"
#include "launch/notices/notice_config.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "launch/res_client_config.h"
#include "launch/string_const.h"
#include "launch/update/mirror_signature.h"
#include "platform/base/strings.h"
#include "platform/os/clocks.h"
#include "platform/os/device.h"

using namespace engine;
using KavoGame::Network::Deadline;
using KavoGame::Network::HttpDownloader;

namespace {

// In the mirror's root.
const std::string kPackageFile = "package.json";
const std::string kEnhancedPackageFile = "package_config.json";
const std::string kGroupFile = "group.json";
const std::string kGlobalVarsFile = "globalvars.json";

// In a group's folder.
constexpr std::string_view kServerListFile = "server_list.json";
constexpr std::string_view kNoticeFile = "notice.json";
constexpr std::string_view kDebugFile = "debug.json";
constexpr std::string_view kWebConfigFile = "web_config.json";

/// It only has to get past caches, so the minute in the month's place does no harm.
constexpr std::string_view kStampPattern = "yyyymmddhhmmss";

Routine CheckNetState() {
    const std::string text = StringConst::GetText(StringConst::kNoNetwork);
    while (!OrvoFramework::Util::NetAvailable()) co_await LaunchBoxes::ShowOkAndWait(text);
}

/// The configuration files are held to a bound of their own as well as to the one of every download.
std::int64_t LargestConfigFile() {
    const ResClientConfig& settings = Client::ResourceClientInfo();
    return settings.WithinLargestDownload(settings.LargestConfigDownload);
}

std::optional<Bytes> ReadFromPackage(const std::string& file) {
    std::optional<Bytes> bytes;
    RunGuarded(file, [&] { bytes = ZipHelper::UnZipToBytesFromLocalServerJsonZipFile(file); });
    if (!bytes) Log::Error("the package's server configuration has no {0}", file);
    return bytes;
}

}  // namespace

Routine LaunchManager::Connect() {
    _downloader = std::make_shared<HttpDownloader>(SplitNonEmpty(Client::FileServerUrl().value_or(""), ';'));
    _downloader->largestBody = LargestConfigFile();
    co_await CheckNetState();
    isReadLocalServerJson = PackageCustomSystem::PackageCustomCfgMgr::GetInst().CheckIsReadLoadServerJson();
    Log::Info("isReadLocalSJson :{0}", isReadLocalServerJson);

    co_await LocateChannel();
    if (m_IsLoaded) co_await LoadProducts();
    if (m_IsLoaded) co_await LocateGroup();
    if (m_IsLoaded && LaunchHooks::Get().NeedCheckReview()) co_await SwitchGroupForReview();
    if (!m_IsLoaded) co_return;

    co_await DownloadAndLoadServerList();
    co_await DownloadAndLoadNoticeFile();
    co_await DownloadAndLoadDebugFile();
    co_await DownloadAndLoadWebconfig();
    Log::Info("===>Get group files complete<===");
    IsGetGroupOk = true;
}

Routine LaunchManager::LocateChannel() {
    PackageConfig packages;
    co_await DownloadAndLoad(kPackageFile, packages, "Failed to load package config!");
    if (!m_IsLoaded) co_return;
    const PackageConfig::Group* package = packages.FindPackage(Device::Get().applicationIdentifier);
    const std::int64_t packageId = package ? package->id : 0;
    Client::ChannelToLocateGroup = static_cast<int>(packageId + Client::ChannelToGetGoodsId());
}

Routine LaunchManager::LoadProducts() {
    EnhancedPackageConfig& packages = EnhancedPackageConfig::Instance();
    co_await DownloadAndLoad(kEnhancedPackageFile, packages, "Failed to load package_config!");
    if (!m_IsLoaded) co_return;

    const EnhancedPackageConfig::ProductUrlGroup* product = packages.FindProductPackage();
    if (!product) {
        ProductConfig::hasSeverConfig = false;
        co_return;
    }
    const std::string chargeUrl = product->productUrl;
    co_await Fetch(chargeUrl, true);
    LoadFetched(chargeUrl, ProductConfig::Instance(), "Failed to load product config!");
}

Routine LaunchManager::LocateGroup() {
    GroupConfig groups;
    co_await DownloadAndLoad(kGroupFile, groups, "Failed to load group config!");
    if (!m_IsLoaded) co_return;

    const std::string url = Client::FileServerUrl().value_or("");
    const int channel = Client::ChannelToLocateGroup;
    Log::Info("FindGroup:Url[{0}],Version[{1}],Channel[{2}]", url, Client::Version, channel);
    if (const GroupConfig::Group* group = groups.FindGroup(Client::Version, channel)) {
        _group = *group;
        co_return;
    }
    LaunchBoxes::ShowOk(Format(StringConst::GetText(StringConst::kNoGroup), url, Client::Version, channel));
    Log::Error("Failed to location group! Url[{0}],Client.version[{1}],Channel[{2}]", url, Client::Version, channel);
    IsGetGroupOk = false;
    m_IsLoaded = false;
}

Routine LaunchManager::SwitchGroupForReview() {
    Log::Info("开始下载：GloablVarsConfig.json");
    co_await DownloadAndLoad(kGlobalVarsFile, GlobalVarsConfig::instance(), "Failed to load GlobalConfig config!");
    if (!m_IsLoaded) co_return;

    co_await WaitUntil([] { return LaunchHooks::Get().ReceivedCheckReview(); });
    const auto review = GlobalVarsConfig::instance().CanSwitchReview(Client::Channel());
    if (LaunchHooks::Get().IsReview() && review.first) {
        _group.group = review.second;
        Log::Info("匹配到过审切换：{0}", _group.group);
    }
}

Routine LaunchManager::DownloadAndLoadServerList() {
    ServerListConfig& servers = ServerListConfig::Instance();
    const std::string file = InGroupFolder(kServerListFile);
    const std::string failureText = StringConst::GetText(StringConst::kServerListFailed);
    while (true) {
        co_await DownloadAndLoad(file, servers, "Failed to load serverlist config!");
        if (m_IsLoaded) m_ServerListSource = isReadLocalServerJson ? "" : _downloader->CurrentUrl();
        // An earlier list will do, but without any there is no version to compare with.
        if (servers.IsLoaded()) co_return;
        co_await LaunchBoxes::ShowOkAndWait(failureText);
    }
}

Routine LaunchManager::DownloadAndLoadNoticeFile() {
    return DownloadAndLoad(InGroupFolder(kNoticeFile), NoticeConfig::Instance(),
                           "Failed to load server notice list config!");
}

Routine LaunchManager::DownloadAndLoadDebugFile() {
    const std::string file = InGroupFolder(kDebugFile);
    DebugConfig reader;  // it replaces the instance
    co_await DownloadAndLoad(file, reader, "Failed to load server debug config!");
}

Routine LaunchManager::DownloadAndLoadWebconfig() {
    const std::string file = InGroupFolder(kWebConfigFile);
    WebConfig reader;  // it replaces the instance
    co_await DownloadAndLoad(file, reader, "Failed to load server web config!");
}

std::string LaunchManager::InGroupFolder(std::string_view file) const {
    return Format("{0}/{1}", _group.group, file);
}

Routine LaunchManager::DownloadAndLoad(std::string file, JsonConfigBase& config, const char* failureLog) {
    co_await Fetch(file, false);
    LoadFetched(file, config, failureLog);
}

Routine LaunchManager::Fetch(std::string file, bool isProductConfig) {
    if (isReadLocalServerJson) {
        localServerJsonTempBuff = ReadFromPackage(file);
        co_await NextFrame();
        co_return;
    }

    const std::shared_ptr<HttpDownloader> downloader = _downloader;
    while (true) {
        const std::string stamp = "?v=" + Clocks::LocalNow().ToString(kStampPattern);
        // The file and its signature, with all their tries, end before the box within the deadline.
        downloader->deadline = Deadline::In(Client::ResourceClientInfo().LaunchStepDeadline);
        co_await downloader->Download(file + stamp);
        if (downloader->error.empty()) {
            bool isSigned = false;
            co_await CheckSignature(file, stamp, isSigned);
            if (isSigned) break;
        } else if (isProductConfig) {
            Log::Error("[DownloadProductConfigAndWriteToFile]{0},{1}", file, downloader->error);
        } else {
            Log::Warning("[DownloadAndWriteToFile]{0},{1}", file, downloader->error);
        }
        const std::string text = isProductConfig
                                     ? Format(StringConst::GetText(StringConst::kItemFailed), "ProductConfig")
                                     : StringConst::GetText(StringConst::kServerListFailed);
        co_await LaunchBoxes::ShowOkAndWait(text);
    }
}

Routine LaunchManager::CheckSignature(std::string file, std::string stamp, bool& isSigned) {
    isSigned = !MirrorSignature::IsRequired();
    if (isSigned) co_return;
    const std::shared_ptr<HttpDownloader> downloader = _downloader;
    // Beside the file on the mirror that sent it, since mirrors may hold different editions of a file.
    Bytes signature;
    co_await MirrorSignature::Fetch(downloader->CurrentUrl() + file + std::string(MirrorSignature::kSuffix) + stamp,
                                    signature, downloader->deadline);
    const auto expected = MirrorSignature::Expected::ConfigurationFile(file);
    isSigned = MirrorSignature::CheckWithPackageKey(downloader->bytes, signature, expected, file);
}

std::optional<Bytes> LaunchManager::GetDownloadBytes() const {
    return isReadLocalServerJson ? localServerJsonTempBuff : _downloader->bytes;
}

void LaunchManager::LoadFetched(const std::string& file, JsonConfigBase& config, const char* failureLog) {
    const std::optional<Bytes> bytes = GetDownloadBytes();
    m_IsLoaded = bytes && config.Load(*bytes, file);
    if (!m_IsLoaded) Log::Error(failureLog);
}
