#pragma once

#include <string>
#include <vector>

#include "platform/scene/asset.h"
#include "platform/scene/common.h"

/// The settings of one package build: the packaged resource "ClientConfig", authored as "ClientConfig.client.json".
class ResClientConfig : public engine::Asset {
public:
    enum class WebServerEnum { Internal, ExternalDailyTest };

    static void Describe(Fields<ResClientConfig>& fields);

    WebServerEnum ServerType = WebServerEnum::Internal;
    std::string ConfigVariantName;
    /// One or more base addresses, separated by ";".
    std::string FileServerUrl;
    std::string TalkingDataAppID;
    int Sdkid = 0;
    /// The 8 bytes that key the link to the login and game servers.
    std::string LinkKey;
    std::vector<std::string> Languages;
    std::string BuildClientVersion;
    /// A package without the full set of bundles is a mini client.
    bool IncludeAssetBundle = false;

    // The bundle variants shown during a store review.
    std::string ReviewArtContent;
    std::string ReviewUI;

    // Shipped bundles are masked with the first and renamed with the second.
    int XORKey = 0;
    std::string DESKey;

    // With both of these, in Base64, the package's files are encrypted and stored under the names below.
    std::string FileDESEncryptorKey;
    std::string FileDESEncryptorIV;
    std::string encryptFileListName;
    std::string encryptFileListMD5Name;
    std::string encryptExtraName;
    std::string encryptPkgCustomCfgName;
    std::string encrypABDESName;
    std::string encrypServerJsonName;

    int splashType = 0;
    std::string SplashBgAtlas;
    int SplashBgSpriteIndex = 0;

    int isShowPrivacy = 0;
    std::string privacyDesc;
    int isShowAgeTips = 0;
    std::string ageTipsTitle;
    std::vector<int> ageTipsPos;
    std::string ageTipsIcon;
    std::string ageTipsContent;
};
