/*
 * Declares the names, switches and keys that the framework shares, all as static members, so no
 * object is needed. The constexpr members are fixed when compiled, while the plain static ones are
 * defined in the source file and can change at run time.
 */
#pragma once

#include <string>

namespace OrvoFramework {

/// The framework's constants. Scripts read them all, and may assign the variables.
class AppConst {
public:
    static constexpr bool DebugMode = false;
    static constexpr bool LuaByteMode = true;
    static constexpr bool LuaBundleMode = true;
    static constexpr int TimerInterval = 1;
    // Neither state is 0, so a zero-initialised int matches neither Online nor Offline.
    static constexpr int Online = 1;
    static constexpr int Offline = 2;

    static constexpr const char* AppName = "YulPrj";
    static constexpr const char* LuaTempDir = "Lua/";
    // Repeats AppName as a separate literal with an underscore added, so a rename must change
    // both.
    static constexpr const char* AppPrefix = "YulPrj_";
    static constexpr const char* ExtName = ".orvo3d";
    static constexpr const char* WebUrl = "http://127.0.0.1:8080/";
    static constexpr const char* LocalConfigBasePath = "LocalConfig/";
    // Meant to follow a folder path and climb out of it: /data/pkg leads to
    // /data/pkgCustomCfg/BuildSetting.json.
    static constexpr const char* BuildSettingPath = "/../pkgCustomCfg/BuildSetting.json";
    static constexpr const char* DecryptKey = "decrypt_to_dpath_finish";

    // The update's files.
    static constexpr const char* ABZipFileName = "/ABFiles.zip";
    // The leading slash joins it to a folder without a trailing one; FilesSizeName has none, so
    // its caller must supply the separator.
    static constexpr const char* ClientVersionName = "/client.json";
    static constexpr const char* FilesSizeName = "FileList.json";
    static constexpr const char* FilesTextVerifyName = "FileList_verify.json";
    static constexpr const char* FilesMD5Name = "FileList.json.md5";
    static constexpr const char* ZipInfoFileName = "/zipinfo.txt";

    // Keys of stored preferences.
    static constexpr const char* VersionCodeOrBuildNumber = "VersionCodeOrBuildNumber";
    static constexpr const char* NewSetupCheckStringKeyStr = "NewSetupCheckStringKeyStr";
    // A string key and not a flag, despite its name.
    static constexpr const char* IsMiniClient = "ThisisMiniClient";

    // The configuration inside the package.
    static constexpr const char* ExtraFileName = "extra.json";
    static constexpr const char* LocalServerJsonZipFileName = "serverjson.zip";
    static constexpr const char* FileServerUrlKey = "FileServerUrl";
    static constexpr const char* Sdkid = "SdkId";
    static std::string PkgCustomCfgFileName;
    static std::string FileServerUrlFileName;
    static std::string SdkIdFileName;

    static bool SceneBundleMode;
    static std::string UserId;
    static int SocketPort;
    static std::string SocketAddress;

    /// The name of the package's folder.
    static std::string AssetDir();
    static std::string FrameworkRoot();
};

}  // namespace OrvoFramework
