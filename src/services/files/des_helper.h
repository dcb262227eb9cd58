#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// Triple-DES (CBC, PKCS#7) between UTF-8 text and Base64 text. Keys of 16 or 24 bytes and IVs of 8 are given in
/// Base64. A bad key, IV, cipher text or padding throws.
class DESHelper {
public:
    static std::string Encryptor(std::string_view content, std::string_view encryptorKey, std::string_view encryptorIV);
    static std::string Decryptor(std::string_view content, std::string_view encryptorKey, std::string_view encryptorIV);
    /// With the key and IV of the package's `ServiceSettings`; they throw when it has none.
    static std::string Encryptor(std::string_view content);
    static std::string Decryptor(std::string_view content);

    /// A missing file is logged, and nothing is written.
    static void EncryptorFile(const std::filesystem::path& filePath, const std::filesystem::path& outPutPath,
                              std::string_view encryptorKey, std::string_view encryptorIV);
    static void DecryptorFile(const std::filesystem::path& filePath, const std::filesystem::path& outPutPath,
                              std::string_view encryptorKey, std::string_view encryptorIV);

    /// `bitNum` letters and digits from the cryptographic source; with `isAddEndChar` the last is "=".
    static std::string GetRandomBase64StringContent(bool isAddEndChar, int bitNum = 4);
    static std::string GetEncryptorKey() { return GetRandomBase64StringContent(false, 32); }
    static std::string GetEncryptorIV() { return GetRandomBase64StringContent(true, 12); }
    static std::string GetRandomFileName() { return GetRandomBase64StringContent(false, 16); }
    static int GetRandomSeed();

    /// Seconds from 1970-01-01 to the local time.
    static std::int64_t GetTimeStamp();
};
