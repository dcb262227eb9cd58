#pragma once

#include <string>
#include <string_view>

/// Text transforms that the stored names of shipped bundles can be derived with. A DES key has 8 characters.
class AssetbundleDES {
public:
    /// The hexadecimal codes of the Base64 text of the cipher text. The key is the IV too.
    static std::string EncryptDES(std::string_view text, std::string_view sKey);
    static std::string DecryptDES(std::string_view hex, std::string_view sKey);

    static std::string StringToHexString(std::string_view text);
    /// Ignores a last odd digit, and throws on what is no digit.
    static std::string HexStringToString(std::string_view hex);

    static std::string SaltMD5(std::string_view text, std::string_view sKey);
};
