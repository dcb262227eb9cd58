/*
 * Copies the members of the customisation files into plain structs, one `ReadMember` call for each
 * key. No value is checked or interpreted here; that is left to `PackageCustomCfgMgr`.
 */
#include "launch/package/pkg_custom_cfg.h"

#include "launch/config/config_values.h"

using ConfigValues::ReadMember;

namespace PackageCustomSystem {

// The values go into a fresh struct that is returned only at the end, so an error halfway leaves
// the caller's earlier copy unchanged.
PkgCustomCfg PkgCustomCfg::Read(const engine::FieldReader& data) {
    PkgCustomCfg cfg;
    ReadMember(data, "urls", cfg.urls);
    ReadMember(data, "sdkid", cfg.sdkid);
    ReadMember(data, "tdappid", cfg.tdappid);
    ReadMember(data, "splashType", cfg.splashType);
    ReadMember(data, "splashCopyRight", cfg.splashCopyRight);
    // The field is optional, so the manager tests that the list is present before it looks at the
    // size.
    ReadMember(data, "splashBackground", cfg.splashBackground);
    ReadMember(data, "reviewLoadingImg", cfg.reviewLoadingImg);
    ReadMember(data, "resLogoImg", cfg.resLogoImg);
    ReadMember(data, "loginLogoImg", cfg.loginLogoImg);
    ReadMember(data, "isReadLocalServerJson", cfg.isReadLocalServerJson);
    // Kept as text; it becomes a date only when `CheckIsReadLoadServerJson` parses it.
    ReadMember(data, "ReadLocalServerJsonLimitTime", cfg.ReadLocalServerJsonLimitTime);
    ReadMember(data, "isShowPrivacy", cfg.isShowPrivacy);
    ReadMember(data, "privacyDesc", cfg.privacyDesc);
    ReadMember(data, "isShowAgeTips", cfg.isShowAgeTips);
    ReadMember(data, "ageTipsTitle", cfg.ageTipsTitle);
    ReadMember(data, "ageTipsPos", cfg.ageTipsPos);
    ReadMember(data, "ageTipsIcon", cfg.ageTipsIcon);
    ReadMember(data, "ageTipsContent", cfg.ageTipsContent);
    return cfg;
}

FileServerUrlCfg FileServerUrlCfg::Read(const engine::FieldReader& data) {
    FileServerUrlCfg cfg;
    ReadMember(data, "FileServerUrl", cfg.FileServerUrl);
    return cfg;
}

SdkIdCfg SdkIdCfg::Read(const engine::FieldReader& data) {
    SdkIdCfg cfg;
    // Read straight into an integer, whereas the id in the extra file passes through text first.
    ReadMember(data, "SdkId", cfg.SdkId);
    return cfg;
}

}  // namespace PackageCustomSystem
