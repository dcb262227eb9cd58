#pragma once

#include "launch/package/pkg_custom_cfg.h"
#include "platform/scene/common.h"

namespace engine {
class Image;
}

namespace PackageCustomSystem {

/// Applies the package's customisation files to the client's settings, on first use, and offers their pictures.
class PackageCustomCfgMgr {
public:
    using ImageRef = Ref<engine::Image>;

    static PackageCustomCfgMgr& GetInst() { return Single<PackageCustomCfgMgr>(); }
    PackageCustomCfgMgr();

    /// "extra.json" has the last word on the file server's address and the SDK id.
    static void ReadExtraJson();
    /// "FileServerUrl.json" and "SdkId.json" each carry one of the values of "extra.json", for packages that ship them
    /// apart. The start-up reads only "extra.json". False when the file cannot be read.
    static bool ReadWebServerUrlConfig();
    static bool ReadSdkIdConfig();

    /// Whether the launch is to take its configuration from the package now.
    bool CheckIsReadLoadServerJson() const;

    // Each shows its picture as the image's override sprite. False when there is none, or it cannot be loaded.
    bool SetReviewSetupLoadingImage(const ImageRef& image) const {
        return SetImageSprite(image, ReviewLoadingImgName());
    }
    bool SetResLogoImage(const ImageRef& image) const { return SetImageSprite(image, ResLogoImgName()); }
    bool SetLoginLogoImage(const ImageRef& image) const { return SetImageSprite(image, LoginLogoImgName()); }
    bool SetAgeTipsIconImage(const ImageRef& image) const { return SetImageSprite(image, AgeTipsIconName()); }
    bool SetSplashBGImage(const ImageRef& image) const;

    std::string SplashCopyRight() const { return CustomCfg.splashCopyRight; }
    std::string ReviewLoadingImgName() const { return CustomCfg.reviewLoadingImg; }
    std::string ResLogoImgName() const { return CustomCfg.resLogoImg; }
    std::string LoginLogoImgName() const { return CustomCfg.loginLogoImg; }
    std::string AgeTipsIconName() const { return CustomCfg.ageTipsIcon; }
    int isReadLocalServerJson() const { return CustomCfg.isReadLocalServerJson; }
    std::string ReadLocalServerJsonLimitTime() const { return CustomCfg.ReadLocalServerJsonLimitTime; }

    std::string ageTipsInfo;

private:
    void ReadCustomCfg();
    void ApplyToSettings() const;
    void ReadAgeTips();
    static bool SetImageSprite(const ImageRef& image, const std::string& name);

    PkgCustomCfg CustomCfg;
};

}  // namespace PackageCustomSystem
