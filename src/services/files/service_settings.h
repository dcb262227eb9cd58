#pragma once

#include <string>

#include "platform/scene/fields/fields.h"

/// The optional "ServiceSettings.json" of the package: keys and credentials that must not be built into the program.
struct ServiceSettings {
    static void Describe(engine::Fields<ServiceSettings>& fields);
    /// Read on first use. A file that does not read is logged, and counts as absent.
    static const ServiceSettings& Get();

    std::string customEncryptorKey;  // Base64
    std::string customEncryptorIV;   // Base64
    std::string transferUser;
    std::string transferPassword;
    std::string transferFingerprint;  // SHA-256 of the host key, in Base64
    std::uint16_t transferPort = 22;
};
