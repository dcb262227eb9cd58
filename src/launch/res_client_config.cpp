/*
 * Loads the client's settings from a JSON asset and works out the limit for a single download. A
 * registered loader creates the `ResClientConfig` asset and fills it through the field table in
 * `Describe`, which ties each key to a member. Other code, such as the package customisation, may
 * overwrite some of these values afterwards.
 */
#include "launch/res_client_config.h"

#include <algorithm>

#include "platform/assets/asset_type.h"

using namespace engine;

namespace {

void LoadClientConfig(AssetFile& file) {
    // The asset is added to the file and then filled in place through the reference, so the file
    // holds the same object that receives the values.
    FieldsOf<ResClientConfig>().Read(*file.Add(CreateAsset<ResClientConfig>()), file.ReadJson());
}

// This constant exists for its constructor, which ties the ending ".client.json" to the loader
// above during static initialisation.
const RegisterAssetType<ResClientConfig> kClientConfigFiles({".client.json"}, LoadClientConfig);

}  // namespace

void ResClientConfig::Describe(Fields<ResClientConfig>& fields) {
    // The strings are the keys expected in the file, so they must keep their exact spelling,
    // including "encrypABDESName" and "encrypServerJsonName". Changing one cuts existing files off
    // from its member. A new member needs an entry here before the file can set it.
    fields.Add("ServerType", &ResClientConfig::ServerType)
        .Add("ConfigVariantName", &ResClientConfig::ConfigVariantName)
        .Add("FileServerUrl", &ResClientConfig::FileServerUrl)
        .Add("TalkingDataAppID", &ResClientConfig::TalkingDataAppID)
        .Add("Sdkid", &ResClientConfig::Sdkid)
        .Add("LinkKey", &ResClientConfig::LinkKey)
        .Add("Languages", &ResClientConfig::Languages)
        .Add("BuildClientVersion", &ResClientConfig::BuildClientVersion)
        .Add("IncludeAssetBundle", &ResClientConfig::IncludeAssetBundle)
        .Add("LargestDownload", &ResClientConfig::LargestDownload)
        .Add("LargestInflatedEntry", &ResClientConfig::LargestInflatedEntry)
        .Add("LargestConfigDownload", &ResClientConfig::LargestConfigDownload)
        .Add("LargestFileListDownload", &ResClientConfig::LargestFileListDownload)
        .Add("LargestVersionDownload", &ResClientConfig::LargestVersionDownload)
        .Add("LeastDownloadRate", &ResClientConfig::LeastDownloadRate)
        .Add("DownloadRateWindow", &ResClientConfig::DownloadRateWindow)
        .Add("LaunchStepDeadline", &ResClientConfig::LaunchStepDeadline)
        .Add("ReviewArtContent", &ResClientConfig::ReviewArtContent)
        .Add("ReviewUI", &ResClientConfig::ReviewUI)
        .Add("XORKey", &ResClientConfig::XORKey)
        .Add("DESKey", &ResClientConfig::DESKey)
        .Add("FileDESEncryptorKey", &ResClientConfig::FileDESEncryptorKey)
        .Add("FileDESEncryptorIV", &ResClientConfig::FileDESEncryptorIV)
        .Add("encryptFileListName", &ResClientConfig::encryptFileListName)
        .Add("encryptFileListMD5Name", &ResClientConfig::encryptFileListMD5Name)
        .Add("encryptExtraName", &ResClientConfig::encryptExtraName)
        .Add("encryptPkgCustomCfgName", &ResClientConfig::encryptPkgCustomCfgName)
        .Add("encrypABDESName", &ResClientConfig::encrypABDESName)
        .Add("encrypServerJsonName", &ResClientConfig::encrypServerJsonName)
        .Add("FileListPublicKey", &ResClientConfig::FileListPublicKey)
        .Add("splashType", &ResClientConfig::splashType)
        .Add("SplashBgAtlas", &ResClientConfig::SplashBgAtlas)
        .Add("SplashBgSpriteIndex", &ResClientConfig::SplashBgSpriteIndex)
        .Add("isShowPrivacy", &ResClientConfig::isShowPrivacy)
        .Add("privacyDesc", &ResClientConfig::privacyDesc)
        .Add("isShowAgeTips", &ResClientConfig::isShowAgeTips)
        .Add("ageTipsTitle", &ResClientConfig::ageTipsTitle)
        .Add("ageTipsPos", &ResClientConfig::ageTipsPos)
        .Add("ageTipsIcon", &ResClientConfig::ageTipsIcon)
        .Add("ageTipsContent", &ResClientConfig::ageTipsContent);
}

std::int64_t ResClientConfig::WithinLargestDownload(std::int64_t own) const {
    // A caller without a limit of its own passes 0 or less and gets the general one: 0 with a
    // `LargestDownload` of 100 gives 100. If neither is positive, the result is 0 or less too.
    if (own <= 0) return LargestDownload;
    // A general limit of 0 or less does not restrict anything, so it must be ruled out before
    // taking the minimum, which would otherwise return it. With `own` at 200, a `LargestDownload`
    // of 100 gives 100, and one of 0 gives 200.
    return LargestDownload <= 0 ? own : std::min(own, LargestDownload);
}
