#include "launch/package/package_custom_cfg_mgr.h"

#include <algorithm>

#include "core/app_const.h"
#include "launch/client.h"
#include "launch/config/config_values.h"
#include "launch/package/bundle_loaders.h"
#include "platform/base/strings.h"
#include "platform/os/clocks.h"
#include "platform/render/textures/texture2d.h"
#include "platform/ui/graphics/image.h"

using namespace engine;
using namespace Kavo::Login;
using OrvoFramework::AppConst;

namespace PackageCustomSystem {
namespace {

/// Throws when the file cannot be read, and passes on what `read` throws.
void ReadPackageConfig(const std::string& fileName, const std::function<void(const FieldReader&)>& read) {
    const Json document = BundleConfigLoader::LoadBundleConfig(fileName);
    const ReadContext context{.source = fileName};
    read(FieldReader(document, context));
}

void ApplyExtra(const FieldReader& extra) {
    ResClientConfig& settings = Client::ResourceClientInfo();
    if (extra.Has(AppConst::FileServerUrlKey)) {
        const std::string url = ConfigValues::PlainText(extra[AppConst::FileServerUrlKey].GetJson());
        if (Contains(url, "http")) {
            settings.FileServerUrl = Trim(url);
            Log::Info("Set ResourceClientInfo.FileServerUrl:[{0}]", settings.FileServerUrl);
        }
    }
    if (extra.Has(AppConst::Sdkid)) {
        settings.Sdkid = ParseInt(ConfigValues::PlainText(extra[AppConst::Sdkid].GetJson())).value_or(0);
        Log::Info("Set SdkidFromSPath:Url[{0}]", settings.Sdkid);
    }
}

/// "2026-03-04" or "2026/3/4", with or without "21:05" or "21:05:07" after it.
std::optional<DateTime> ParseLimitTime(std::string text) {
    constexpr size_t kDateParts = 3;
    std::ranges::replace_if(
        text,
        [](char c) {
            return Contains("-/:T", {&c, 1});
        },
        ' ');
    const std::vector<std::string> parts = SplitNonEmpty(text, ' ');

    DateTime time;
    const std::array fields = {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};
    if (parts.size() < kDateParts || parts.size() > fields.size()) return std::nullopt;
    for (size_t i = 0; i < parts.size(); ++i) *fields[i] = ParseInt(parts[i]).value_or(-1);
    return time.IsValid() ? std::optional(time) : std::nullopt;
}

}  // namespace

PackageCustomCfgMgr::PackageCustomCfgMgr() {
    ReadCustomCfg();
    ReadAgeTips();
    ReadExtraJson();
}

void PackageCustomCfgMgr::ReadCustomCfg() {
    const std::string& file = AppConst::PkgCustomCfgFileName;
    try {
        ReadPackageConfig(file, [this](const FieldReader& data) { CustomCfg = PkgCustomCfg::Read(data); });
        ApplyToSettings();
    } catch (const Error& error) {
        Log::Error("LoadConfig error,can't load PkgCustomCfgFileName form {0},{1}", file, error.what());
    }
}

void PackageCustomCfgMgr::ApplyToSettings() const {
    ResClientConfig& settings = Client::ResourceClientInfo();
    settings.FileServerUrl = CustomCfg.urls;
    settings.Sdkid = CustomCfg.sdkid;
    settings.TalkingDataAppID = CustomCfg.tdappid;
    settings.splashType = CustomCfg.splashType;
    settings.isShowPrivacy = CustomCfg.isShowPrivacy;
    settings.privacyDesc = CustomCfg.privacyDesc;
    settings.isShowAgeTips = CustomCfg.isShowAgeTips;
    settings.ageTipsTitle = CustomCfg.ageTipsTitle;
    settings.ageTipsPos = CustomCfg.ageTipsPos;
    settings.ageTipsIcon = CustomCfg.ageTipsIcon;
    settings.ageTipsContent = CustomCfg.ageTipsContent;
}

void PackageCustomCfgMgr::ReadAgeTips() {
    const std::string file = Client::ResourceClientInfo().ageTipsContent;
    if (file.empty()) return;
    const auto read = [this](const FieldReader& data) { ConfigValues::ReadMember(data, "info", ageTipsInfo); };
    RunGuarded("the age advice", [&] { ReadPackageConfig(file, read); });
}

void PackageCustomCfgMgr::ReadExtraJson() {
    try {
        ReadPackageConfig(AppConst::ExtraFileName, ApplyExtra);
    } catch (const Error& error) {
        Log::Error("ReadExtraJson error,can't load extra file form {0},{1}", AppConst::ExtraFileName, error.what());
    }
}

bool PackageCustomCfgMgr::CheckIsReadLoadServerJson() const {
    const std::optional<DateTime> limit = ParseLimitTime(CustomCfg.ReadLocalServerJsonLimitTime);
    return CustomCfg.isReadLocalServerJson == 1 && limit && *limit >= Clocks::LocalNow();
}

bool PackageCustomCfgMgr::SetSplashBGImage(const ImageRef& image) const {
    return CustomCfg.splashBackground.size() == 1 && SetImageSprite(image, CustomCfg.splashBackground.front());
}

bool PackageCustomCfgMgr::SetImageSprite(const ImageRef& image, const std::string& name) {
    if (!image || name.empty()) return false;
    try {
        image->SetOverrideSprite(Sprite::Create(BundleResourceLoader::LoadBundleTexture(name)));
        return true;
    } catch (const Error& error) {
        Log::Error("SetImageSprite  error,can't load LoadBundleTexture form {0}: {1}", name, error.what());
        return false;
    }
}

}  // namespace PackageCustomSystem
