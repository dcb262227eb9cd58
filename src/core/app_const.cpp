/*
 * Defines the assignable members of AppConst with their starting values and derives two names from
 * the package folder.
 */
#include "core/app_const.h"

#include "platform/base/single.h"
#include "platform/os/roots.h"

namespace OrvoFramework {

std::string AppConst::PkgCustomCfgFileName = "PkgCustomCfg.json";
std::string AppConst::FileServerUrlFileName = "FileServerUrl.json";
std::string AppConst::SdkIdFileName = "SdkId.json";
bool AppConst::SceneBundleMode = true;
std::string AppConst::UserId;
int AppConst::SocketPort = 0;
std::string AppConst::SocketAddress;

// Must follow the variables above: objects in one file are initialised in order of definition, so
// the strings exist before they are passed here.
const engine::ClassState kAppConstState(AppConst::PkgCustomCfgFileName, AppConst::FileServerUrlFileName,
                                        AppConst::SdkIdFileName, AppConst::SceneBundleMode, AppConst::UserId,
                                        AppConst::SocketPort, AppConst::SocketAddress);

// For a package at /data/pkg this gives pkg.
std::string AppConst::AssetDir() {
    return engine::Roots::Package().filename();
}

std::string AppConst::FrameworkRoot() {
    return engine::Roots::Package().string() + "/OrvoFramework";
}

}  // namespace OrvoFramework
