/*
 * Encrypts and decrypts texts and files with a Base64 key and IV, and makes random texts, seeds
 * and time stamps. The text methods with explicit keys do the work: those without keys fetch them
 * from ServiceSettings, and the file methods put them between a read and a write. Cipher text is
 * Base64, so it can be stored like other text.
 */
#include "services/files/des_helper.h"

#include <cmath>
#include <cstring>

#include "platform/base/log.h"
#include "platform/os/clocks.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "services/files/service_settings.h"

using namespace engine;

namespace {

constexpr std::string_view base64String = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char base64EndChar = '=';
// 1,048,576 characters, which bounds the memory and random bytes that one call can ask for.
constexpr int kLongestRandomText = 1 << 20;

Bytes ReadKey(std::string_view text) {
    Bytes key = FromBase64(text);
    // The length is checked after decoding: 32 Base64 characters without padding, as
    // GetEncryptorKey makes them, give 24 bytes.
    if (key.size() != 16 && key.size() != 24) throw CryptoError("a key has 16 or 24 bytes, not {0}", key.size());
    return key;
}

const ServiceSettings& SettingsWithKey() {
    const ServiceSettings& settings = ServiceSettings::Get();
    if (settings.customEncryptorKey.empty()) throw CryptoError("the package sets no default key");
    return settings;
}

}  // namespace

std::string DESHelper::Encryptor(std::string_view content, std::string_view encryptorKey,
                                 std::string_view encryptorIV) {
    return ToBase64(DesEncrypt(AsBytes(content), ReadKey(encryptorKey), FromBase64(encryptorIV)));
}

std::string DESHelper::Decryptor(std::string_view content, std::string_view encryptorKey,
                                 std::string_view encryptorIV) {
    return ToText(DesDecrypt(FromBase64(content), ReadKey(encryptorKey), FromBase64(encryptorIV)));
}

std::string DESHelper::Encryptor(std::string_view content) {
    const ServiceSettings& settings = SettingsWithKey();
    return Encryptor(content, settings.customEncryptorKey, settings.customEncryptorIV);
}

std::string DESHelper::Decryptor(std::string_view content) {
    const ServiceSettings& settings = SettingsWithKey();
    return Decryptor(content, settings.customEncryptorKey, settings.customEncryptorIV);
}

void DESHelper::EncryptorFile(const std::filesystem::path& filePath, const std::filesystem::path& outPutPath,
                              std::string_view encryptorKey, std::string_view encryptorIV) {
    if (!Files::Exists(filePath)) return Log::Error("加密的文件不存在：{0}", filePath);
    // Encryptor finishes before WriteText starts, so a bad key throws without touching the output,
    // and both paths may name the same file.
    Files::WriteText(outPutPath, Encryptor(Files::ReadText(filePath), encryptorKey, encryptorIV));
}

void DESHelper::DecryptorFile(const std::filesystem::path& filePath, const std::filesystem::path& outPutPath,
                              std::string_view encryptorKey, std::string_view encryptorIV) {
    if (!Files::Exists(filePath)) return Log::Error("解密的文件不存在：{0}", filePath);
    const double start = Clocks::RealSeconds();
    Files::WriteText(outPutPath, Decryptor(Files::ReadText(filePath), encryptorKey, encryptorIV));
    // The time covers reading, decrypting and writing. If one of them throws, this line is not
    // reached.
    Log::Info("解密文件耗时:{0:0.0##}毫秒", (Clocks::RealSeconds() - start) * 1000);
}

std::string DESHelper::GetRandomBase64StringContent(bool isAddEndChar, int bitNum) {
    // Zero and negative lengths end here too, so `text.back()` below has a character to replace.
    if (bitNum < 2) return "";
    if (bitNum > kLongestRandomText) throw Error("a random text cannot have {0} characters", bitNum);

    // Bytes beyond the last whole multiple of the alphabet are thrown away, so that every character is as likely.
    constexpr size_t kUsableBytes = 256 - 256 % base64String.size();
    std::string text;
    // Dropped bytes leave the text short, so each round asks for just the number still lacking and
    // cannot overshoot. With 62 characters kUsableBytes is 256 - 8 = 248: byte 247 gives index 61,
    // "Z", while 248 to 255 are dropped.
    while (std::ssize(text) < bitNum) {
        for (const std::uint8_t byte : SecureRandomBytes(bitNum - text.size())) {
            if (byte < kUsableBytes) text += base64String[byte % base64String.size()];
        }
    }
    // Replaces a character instead of adding one, so the length stays `bitNum`. For 12 that is
    // eleven random characters and "=", the Base64 length of an 8-byte IV.
    if (isAddEndChar) text.back() = base64EndChar;
    return text;
}

int DESHelper::GetRandomSeed() {
    int seed = 0;
    // The raw bytes are copied, so negative values and 0 can come out as well.
    std::memcpy(&seed, SecureRandomBytes(sizeof(seed)).data(), sizeof(seed));
    return seed;
}

std::int64_t DESHelper::GetTimeStamp() {
    // Rounds to the nearest second instead of cutting off: 1600 ms gives 2.
    return std::llrint(static_cast<double>(Clocks::LocalNow().ToMilliseconds()) / 1000);
}
