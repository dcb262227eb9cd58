#pragma once

#include "launch/res_client_config.h"

/// The client's identity and the settings of its package.
class Client {
public:
    static constexpr int kBaseChannel = 80000;
    /// What one step of `groupSuffix` adds to a channel number.
    static constexpr int kSuffixStep = 100;

    static std::string Version;
    static void SetClientVersion(std::string _sVersion) { Version = std::move(_sVersion); }

    // The channel SDK's own number, and those made from it.
    static int SDKChannel();
    static int BaseChannel() { return kBaseChannel; }
    static int Channel();
    static int ChannelToGetGoodsId();
    static int groupSuffix;
    /// Selects the server group.
    static int ChannelToLocateGroup;

    // The player's choice of zone, which the scripts store here.
    static int Zone;
    static std::optional<std::string> ZoneName;
    static std::optional<std::vector<std::string>> LoginUrls;
    static std::optional<std::vector<std::string>> GameUrls;
    static int LoadingGroupID;

    /// Loaded on first use. A package without settings gets the defaults.
    static ResClientConfig& ResourceClientInfo();
    static std::optional<std::string> FileServerUrl() { return ResourceClientInfo().FileServerUrl; }
    static std::optional<std::string> TalkingDataAppID() { return ResourceClientInfo().TalkingDataAppID; }
    static int sdkid() { return ResourceClientInfo().Sdkid; }
    static int LogoType() { return ResourceClientInfo().splashType; }
    static std::string LogoText();

    /// Whether the package's files are encrypted, and whether its bundle name map is.
    static bool CheckFileIsEncryptor();
    static bool CheckABDESFlieIsEncrypt();
    static std::string GetFileDESKey() { return ResourceClientInfo().FileDESEncryptorKey.value_or(""); }
    static std::string GetFileDESIV() { return ResourceClientInfo().FileDESEncryptorIV.value_or(""); }

    // The names that encrypted files are stored under.
    static std::string GetEncryptorFileListName() { return ResourceClientInfo().encryptFileListName.value_or(""); }
    static std::string GetEncryptorFileListMD5Name() {
        return ResourceClientInfo().encryptFileListMD5Name.value_or("");
    }
    static std::string GetEncryptorExtraFileName() { return ResourceClientInfo().encryptExtraName.value_or(""); }
    static std::string GetEncryptorPkgCustomCfgFileName() {
        return ResourceClientInfo().encryptPkgCustomCfgName.value_or("");
    }
    static std::optional<std::string> GetServerJsonName() { return ResourceClientInfo().encrypServerJsonName; }
    static std::string GetABDESFileName() { return ResourceClientInfo().encrypABDESName.value_or(""); }

    /// The plain text of one of the package's encrypted files. Throws when the file key does not open it.
    static std::string DecryptorByString(std::string_view content);
    static std::string DecryptorByBytes(engine::ByteView bytes);
};
