/*
 * Loads the package's customisation files and copies their values into the client's shared
 * settings. The constructor runs three reads in a fixed order, and each handles its own errors so
 * that the next still runs. The picture setters later work from the stored `CustomCfg`, loading an
 * image each time they are called. The two single-value readers stand outside the constructor and
 * write to the same settings.
 */
#include "launch/package/package_custom_cfg_mgr.h"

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
    // The document and the context live only until this function returns, so `read` must copy what
    // it needs and not keep the reader.
    const Json document = BundleConfigLoader::LoadBundleConfig(fileName);
    const ReadContext context{.source = fileName};
    read(FieldReader(document, context));
}

/// A blank value, or one that is no address, leaves the settings' own.
void SetFileServerUrl(const std::string& url) {
    // The test only looks for "http" somewhere in the text, which also covers "https". Spaces
    // around the address pass it and are trimmed below.
    if (!Contains(url, "http")) return;
    ResClientConfig& settings = Client::ResourceClientInfo();
    settings.FileServerUrl = Trim(url);
    Log::Info("Set ResourceClientInfo.FileServerUrl:[{0}]", *settings.FileServerUrl);
}

void SetSdkid(int sdkid) {
    Client::ResourceClientInfo().Sdkid = sdkid;
    Log::Info("Set SdkidFromSPath:Url[{0}]", sdkid);
}

void ApplyExtra(const FieldReader& extra) {
    // Each key is applied only if present, so a file with just one of them leaves the other
    // setting alone.
    if (extra.Has(AppConst::FileServerUrlKey)) {
        SetFileServerUrl(ConfigValues::PlainText(extra[AppConst::FileServerUrlKey].GetJson()));
    }
    if (extra.Has(AppConst::Sdkid)) {
        // The value is turned into text and then parsed. Text that is no integer sets the id to 0
        // instead of keeping the earlier one.
        SetSdkid(ParseInt(ConfigValues::PlainText(extra[AppConst::Sdkid].GetJson())).value_or(0));
    }
}

/// Logs what cannot be read, and tells whether it could.
bool ReadAlone(const std::string& fileName, const std::function<void(const FieldReader&)>& read) {
    try {
        ReadPackageConfig(fileName, read);
        return true;
    } catch (const Error& error) {
        Log::Error("cannot read the package's {0}: {1}", fileName, error.what());
        return false;
    }
}

}  // namespace

PackageCustomCfgMgr::PackageCustomCfgMgr() {
    // The order matters. `ReadCustomCfg` overwrites the address and SDK id without a check, so the
    // extra file must come last to win. `ReadAgeTips` needs the file name that `ReadCustomCfg` has
    // put into the settings.
    ReadCustomCfg();
    ReadAgeTips();
    ReadExtraJson();
}

void PackageCustomCfgMgr::ReadCustomCfg() {
    const std::string& file = AppConst::PkgCustomCfgFileName;
    try {
        ReadPackageConfig(file, [this](const FieldReader& data) { CustomCfg = PkgCustomCfg::Read(data); });
        // Reached only after a complete read. If reading throws, `CustomCfg` keeps its defaults
        // and the client's settings stay untouched.
        ApplyToSettings();
    } catch (const Error& error) {
        Log::Error("LoadConfig error,can't load PkgCustomCfgFileName form {0},{1}", file, error.what());
    }
}

void PackageCustomCfgMgr::ApplyToSettings() const {
    ResClientConfig& settings = Client::ResourceClientInfo();
    // These are plain assignments without the address check of `SetFileServerUrl`: an empty `urls`
    // replaces the address that the settings had.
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
    // The name comes from the settings, not from `CustomCfg`, so the settings' own file is still
    // used when the customisation file could not be read.
    const std::string file = Client::ResourceClientInfo().ageTipsContent;
    if (file.empty()) return;
    const auto read = [this](const FieldReader& data) { ConfigValues::ReadMember(data, "info", ageTipsInfo); };
    RunGuarded("the age advice", [&] { ReadPackageConfig(file, read); });
}

void PackageCustomCfgMgr::ReadExtraJson() {
    try {
        // The address is applied before the id, so an error while handling the id leaves the new
        // address in place.
        ReadPackageConfig(AppConst::ExtraFileName, ApplyExtra);
    } catch (const Error& error) {
        Log::Error("ReadExtraJson error,can't load extra file form {0},{1}", AppConst::ExtraFileName, error.what());
    }
}

bool PackageCustomCfgMgr::ReadWebServerUrlConfig() {
    // True means that the file was read. An address that `SetFileServerUrl` ignores still gives
    // true.
    return ReadAlone(AppConst::FileServerUrlFileName, [](const FieldReader& data) {
        const FileServerUrlCfg cfg = FileServerUrlCfg::Read(data);
        Log::Info("ReadWebServerUrlConfig,FileServerUrl:{0}", cfg.FileServerUrl);
        SetFileServerUrl(cfg.FileServerUrl);
    });
}

bool PackageCustomCfgMgr::ReadSdkIdConfig() {
    return ReadAlone(AppConst::SdkIdFileName, [](const FieldReader& data) {
        const SdkIdCfg cfg = SdkIdCfg::Read(data);
        Log::Info("ReadSdkIdConfig,sdkid:{0}", cfg.SdkId);
        SetSdkid(cfg.SdkId);
    });
}

bool PackageCustomCfgMgr::CheckIsReadLoadServerJson() const {
    const std::optional<DateTime> limit = DateTime::Parse(CustomCfg.ReadLocalServerJsonLimitTime);
    // The limit itself still counts: with a limit of 18:00:00 the answer is true at 18:00:00 and
    // false one second later. A limit that cannot be parsed gives false, whatever the flag says.
    return CustomCfg.isReadLocalServerJson == 1 && limit && *limit >= Clocks::LocalNow();
}

bool PackageCustomCfgMgr::SetSplashBGImage(const ImageRef& image) const {
    const auto& pictures = CustomCfg.splashBackground;
    // The checks run left to right, so `front` is reached only when the list is present and holds
    // one entry.
    return pictures && pictures->size() == 1 && SetImageSprite(image, pictures->front());
}

bool PackageCustomCfgMgr::SetImageSprite(const ImageRef& image, const std::string& name) {
    // A missing image or name is an ordinary case and is not logged, unlike a picture that fails
    // to load.
    if (!image || name.empty()) return false;
    try {
        // Loading comes first, so when it throws the image keeps the sprite it had.
        image->SetOverrideSprite(Sprite::Create(BundleResourceLoader::LoadBundleTexture(name)));
        return true;
    } catch (const Error& error) {
        Log::Error("SetImageSprite  error,can't load LoadBundleTexture form {0}: {1}", name, error.what());
        return false;
    }
}

}  // namespace PackageCustomSystem
