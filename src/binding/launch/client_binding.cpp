/*
 * Exposes the launcher's client settings, its resource configuration asset and the package
 * customisation manager to scripts. The three binders are independent, and each describes one
 * class or library. Some values are bound as variables and others as getter functions, which
 * decides whether a script can assign them. The constants at the end hand the binders to the
 * binding system.
 */
#include "binding/binding.h"
#include "launch/client.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "platform/ui/graphics/image.h"

using namespace engine;
using PackageCustomSystem::PackageCustomCfgMgr;

namespace {

// Client is bound as a library, so scripts use its entries on the table itself and never hold an
// instance.
void BindClient(script::Module& module) {
    // StaticField receives the address of a variable, so scripts and C++ work on the same storage.
    // StaticProperty receives a getter with no setter here, which means BaseChannel, Channel and
    // the others are asked for again at each read and cannot be assigned. ResourceClientInfo
    // returns a reference, so the lambda takes its address and wraps it in a Ref: the script gets
    // a handle to that same object, not a copy.
    module.Library("Client")
        .Function("GetServerJsonName", Client::GetServerJsonName)
        .StaticField("groupSuffix", &Client::groupSuffix)
        .StaticField("Version", &Client::Version)
        .StaticField("ChannelToLocateGroup", &Client::ChannelToLocateGroup)
        .StaticField("Zone", &Client::Zone)
        .StaticField("ZoneName", &Client::ZoneName)
        .StaticField("LoadingGroupID", &Client::LoadingGroupID)
        .StaticField("LoginUrls", &Client::LoginUrls)
        .StaticField("GameUrls", &Client::GameUrls)
        .StaticProperty("ChannelToGetGoodsId", Client::ChannelToGetGoodsId)
        .StaticProperty("BaseChannel", Client::BaseChannel)
        .StaticProperty("Channel", Client::Channel)
        .StaticProperty("SDKChannel", Client::SDKChannel)
        .StaticProperty("FileServerUrl", Client::FileServerUrl)
        .StaticProperty("TalkingDataAppID", Client::TalkingDataAppID)
        .StaticProperty("sdkid", Client::sdkid)
        .StaticProperty("LogoType", Client::LogoType)
        .StaticProperty("LogoText", Client::LogoText)
        .StaticProperty("ResourceClientInfo", [] { return Ref(&Client::ResourceClientInfo()); });
}

// Binds a plain data asset: aside from New, every entry is a member that scripts access directly,
// with no getter or setter to check a value or react to a change. Code that depends on a new value
// has to read the member again.
void BindResClientConfig(script::Module& module) {
    // New goes through CreateAsset instead of a bare constructor, so the object is made as an
    // asset, matching the Asset base named here. The strings are the names scripts use, so they
    // must be kept letter for letter, including encrypABDESName and encrypServerJsonName, which
    // are spelled without a t unlike encryptExtraName. Changing the string breaks scripts that use
    // it, while renaming just the C++ member does not, as long as the pointer beside it is
    // updated.
    module.Class<ResClientConfig, Asset>("ResClientConfig")
        .Function("New", [] { return CreateAsset<ResClientConfig>(); })
        .Field("ConfigVariantName", &ResClientConfig::ConfigVariantName)
        .Field("FileServerUrl", &ResClientConfig::FileServerUrl)
        .Field("TalkingDataAppID", &ResClientConfig::TalkingDataAppID)
        .Field("Sdkid", &ResClientConfig::Sdkid)
        .Field("Languages", &ResClientConfig::Languages)
        .Field("XORKey", &ResClientConfig::XORKey)
        .Field("DESKey", &ResClientConfig::DESKey)
        .Field("ReviewArtContent", &ResClientConfig::ReviewArtContent)
        .Field("ReviewUI", &ResClientConfig::ReviewUI)
        .Field("BuildClientVersion", &ResClientConfig::BuildClientVersion)
        .Field("IncludeAssetBundle", &ResClientConfig::IncludeAssetBundle)
        .Field("splashType", &ResClientConfig::splashType)
        .Field("SplashBgAtlas", &ResClientConfig::SplashBgAtlas)
        .Field("SplashBgSpriteIndex", &ResClientConfig::SplashBgSpriteIndex)
        .Field("FileDESEncryptorKey", &ResClientConfig::FileDESEncryptorKey)
        .Field("FileDESEncryptorIV", &ResClientConfig::FileDESEncryptorIV)
        .Field("encryptFileListName", &ResClientConfig::encryptFileListName)
        .Field("encryptFileListMD5Name", &ResClientConfig::encryptFileListMD5Name)
        .Field("encryptExtraName", &ResClientConfig::encryptExtraName)
        .Field("encryptPkgCustomCfgName", &ResClientConfig::encryptPkgCustomCfgName)
        .Field("encrypABDESName", &ResClientConfig::encrypABDESName)
        .Field("encrypServerJsonName", &ResClientConfig::encrypServerJsonName)
        .Field("isShowPrivacy", &ResClientConfig::isShowPrivacy)
        .Field("privacyDesc", &ResClientConfig::privacyDesc)
        .Field("isShowAgeTips", &ResClientConfig::isShowAgeTips)
        .Field("ageTipsTitle", &ResClientConfig::ageTipsTitle)
        .Field("ageTipsPos", &ResClientConfig::ageTipsPos)
        .Field("ageTipsIcon", &ResClientConfig::ageTipsIcon);
}

// There is no New entry, so a script starts with GetInst and calls the methods on what it returns.
// ReadExtraJson is a Function as well and is called on the class, without an instance.
void BindPackageCustomisation(script::Module& module) {
    // The entries bound with Property are backed by member functions and have no setter, so
    // scripts can read the image names and the time limit but not change them. The exception is
    // ageTipsInfo, a plain member bound with Field. The Set...Image entries are methods that take
    // arguments, not assignable properties, and must be called with the instance.
    module.Class<PackageCustomCfgMgr>("PackageCustomSystem.PackageCustomCfgMgr")
        .Function("GetInst", PackageCustomCfgMgr::GetInst)
        .Function("ReadExtraJson", PackageCustomCfgMgr::ReadExtraJson)
        .Method("CheckIsReadLoadServerJson", &PackageCustomCfgMgr::CheckIsReadLoadServerJson)
        .Method("SetReviewSetupLoadingImage", &PackageCustomCfgMgr::SetReviewSetupLoadingImage)
        .Method("SetResLogoImage", &PackageCustomCfgMgr::SetResLogoImage)
        .Method("SetLoginLogoImage", &PackageCustomCfgMgr::SetLoginLogoImage)
        .Method("SetSplashBGImage", &PackageCustomCfgMgr::SetSplashBGImage)
        .Method("SetAgeTipsIconImage", &PackageCustomCfgMgr::SetAgeTipsIconImage)
        .Property("SplashCopyRight", &PackageCustomCfgMgr::SplashCopyRight)
        .Property("ReviewLoadingImgName", &PackageCustomCfgMgr::ReviewLoadingImgName)
        .Property("ResLogoImgName", &PackageCustomCfgMgr::ResLogoImgName)
        .Property("LoginLogoImgName", &PackageCustomCfgMgr::LoginLogoImgName)
        .Property("AgeTipsIconName", &PackageCustomCfgMgr::AgeTipsIconName)
        .Property("isReadLocalServerJson", &PackageCustomCfgMgr::isReadLocalServerJson)
        .Property("ReadLocalServerJsonLimitTime", &PackageCustomCfgMgr::ReadLocalServerJsonLimitTime)
        .Field("ageTipsInfo", &PackageCustomCfgMgr::ageTipsInfo);
}

// The binders use nothing from one another, so these three lines can be reordered freely as far as
// this code is concerned.
const RegisterBinding kClientBinding(BindClient);
const RegisterBinding kResClientConfigBinding(BindResClientConfig);
const RegisterBinding kPackageCustomisationBinding(BindPackageCustomisation);

}  // namespace
