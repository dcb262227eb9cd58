/*
 * Publishes the static members of AppConst to Lua under the name OrvoFramework.AppConst. A
 * RegisterBinding object takes BindAppConst during static initialisation, and the function
 * describes the class to whatever script module it is handed. The quoted names are what scripts
 * write, so a C++ member can be renamed without touching scripts as long as its string stays the
 * same.
 */
#include "binding/binding.h"
#include "core/app_const.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

// The kind of each entry decides what scripts may do with it. StaticField takes the address of a
// member that scripts may also assign, StaticReadOnly takes an address for reading alone, and
// StaticProperty is given a getter with no setter. Constant takes a value instead of an address,
// which is how LuaBundleMode can be a literal 0 with no member behind it.
void BindAppConst(script::Module& module) {
    module.Class<AppConst>("OrvoFramework.AppConst")
        .Constructor<>()
        .StaticField("SceneBundleMode", &AppConst::SceneBundleMode)
        .StaticField("PkgCustomCfgFileName", &AppConst::PkgCustomCfgFileName)
        .StaticField("FileServerUrlFileName", &AppConst::FileServerUrlFileName)
        .StaticField("SdkIdFileName", &AppConst::SdkIdFileName)
        .StaticField("UserId", &AppConst::UserId)
        .StaticField("SocketPort", &AppConst::SocketPort)
        .StaticField("SocketAddress", &AppConst::SocketAddress)
        .StaticReadOnly("AppName", &AppConst::AppName)
        .StaticReadOnly("LuaTempDir", &AppConst::LuaTempDir)
        .StaticReadOnly("AppPrefix", &AppConst::AppPrefix)
        .StaticReadOnly("ExtName", &AppConst::ExtName)
        .StaticReadOnly("WebUrl", &AppConst::WebUrl)
        .StaticReadOnly("ABZipFileName", &AppConst::ABZipFileName)
        .StaticReadOnly("ClientVersionName", &AppConst::ClientVersionName)
        .StaticReadOnly("FilesSizeName", &AppConst::FilesSizeName)
        .StaticReadOnly("FilesTextVerifyName", &AppConst::FilesTextVerifyName)
        .StaticReadOnly("FilesMD5Name", &AppConst::FilesMD5Name)
        .StaticReadOnly("VersionCodeOrBuildNumber", &AppConst::VersionCodeOrBuildNumber)
        .StaticReadOnly("NewSetupCheckStringKeyStr", &AppConst::NewSetupCheckStringKeyStr)
        .StaticReadOnly("ZipInfoFileName", &AppConst::ZipInfoFileName)
        .StaticReadOnly("IsMiniClient", &AppConst::IsMiniClient)
        .StaticReadOnly("DecryptKey", &AppConst::DecryptKey)
        .StaticReadOnly("ExtraFileName", &AppConst::ExtraFileName)
        .StaticReadOnly("LocalServerJsonZipFileName", &AppConst::LocalServerJsonZipFileName)
        .StaticReadOnly("FileServerUrlKey", &AppConst::FileServerUrlKey)
        .StaticReadOnly("Sdkid", &AppConst::Sdkid)
        .StaticReadOnly("LocalConfigBasePath", &AppConst::LocalConfigBasePath)
        .StaticReadOnly("BuildSettingPath", &AppConst::BuildSettingPath)
        .StaticProperty("AssetDir", AppConst::AssetDir)
        .StaticProperty("FrameworkRoot", AppConst::FrameworkRoot)
        .Constant("DebugMode", AppConst::DebugMode)
        .Constant("LuaByteMode", AppConst::LuaByteMode)
        .Constant("LuaBundleMode", 0)  // what scripts expect, although the host does read them from bundles
        .Constant("TimerInterval", AppConst::TimerInterval)
        .Constant("Online", AppConst::Online)
        .Constant("Offline", AppConst::Offline);
}

// C++ leaves the order of static initialisation between source files open, so BindAppConst must
// not come to depend on another file having registered first.
const RegisterBinding kAppConstBinding(BindAppConst);

}  // namespace
