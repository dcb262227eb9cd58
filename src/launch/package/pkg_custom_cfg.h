#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

namespace PackageCustomSystem {

/// "PkgCustomCfg.json": what a channel or a market changes in a built package. Images are paths inside the package.
struct PkgCustomCfg {
    static PkgCustomCfg Read(const engine::FieldReader& data);

    std::string urls;
    int sdkid = 0;
    std::string tdappid;

    int splashType = 0;
    std::string splashCopyRight;
    /// Used only when it has exactly one entry.
    std::optional<std::vector<std::string>> splashBackground;
    std::string reviewLoadingImg;
    std::string resLogoImg;
    std::string loginLogoImg;

    /// With 1, the launch takes its configuration from the package until the given local time.
    int isReadLocalServerJson = 0;
    std::string ReadLocalServerJsonLimitTime;

    int isShowPrivacy = 0;
    std::string privacyDesc;
    int isShowAgeTips = 0;
    std::string ageTipsTitle;
    std::optional<std::vector<int>> ageTipsPos;
    std::string ageTipsIcon;
    /// The name of the file that holds the text.
    std::string ageTipsContent;
};

/// "FileServerUrl.json": the file server's address alone.
struct FileServerUrlCfg {
    static FileServerUrlCfg Read(const engine::FieldReader& data);

    std::string FileServerUrl;
};

/// "SdkId.json": the channel SDK id alone.
struct SdkIdCfg {
    static SdkIdCfg Read(const engine::FieldReader& data);

    int SdkId = 0;
};

}  // namespace PackageCustomSystem
