#pragma once

#include "launch/res_client_config.h"

/// The client's identity and the settings of its package.
class Client {
public:
    /// Loaded on first use. A package without settings gets the defaults.
    static ResClientConfig& ResourceClientInfo();

    /// Whether the package's files are encrypted, and whether its bundle name map is.
    static bool CheckFileIsEncryptor();
    static bool CheckABDESFlieIsEncrypt();
    static std::string GetFileDESKey() { return ResourceClientInfo().FileDESEncryptorKey; }
    static std::string GetFileDESIV() { return ResourceClientInfo().FileDESEncryptorIV; }
    static std::string GetABDESFileName() { return ResourceClientInfo().encrypABDESName; }

    /// The plain text of one of the package's encrypted files. Throws when the file key does not open it.
    static std::string DecryptorByString(std::string_view content);
    static std::string DecryptorByBytes(engine::ByteView bytes);
};
