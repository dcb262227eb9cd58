/*
 * Turns text into DES cipher text written as hexadecimal and back, and makes salted MD5 texts.
 * Decryption undoes the steps in reverse: hexadecimal, Base64, DES.
 */
#include "core/bundles/assetbundle_des.h"

#include <charconv>

#include "platform/os/crypto.h"

using namespace engine;

std::string AssetbundleDES::EncryptDES(std::string_view text, std::string_view sKey) {
    return StringToHexString(ToBase64(DesEncrypt(AsBytes(text), AsBytes(sKey), AsBytes(sKey))));
}

std::string AssetbundleDES::DecryptDES(std::string_view hex, std::string_view sKey) {
    return ToText(DesDecrypt(FromBase64(HexStringToString(hex)), AsBytes(sKey), AsBytes(sKey)));
}

std::string AssetbundleDES::StringToHexString(std::string_view text) {
    return ToHex(AsBytes(text));
}

std::string AssetbundleDES::HexStringToString(std::string_view hex) {
    std::string text;
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        std::uint8_t code = 0;
        const char* end = hex.data() + 2;
        // Parsing stops at the first character that is no digit. For "4G" it ends one short of the
        // pair, which this test catches.
        if (std::from_chars(hex.data(), end, code, 16).ptr != end) throw FormatError("the text is not hexadecimal");
        text += static_cast<char>(code);
    }
    return text;
}

std::string AssetbundleDES::SaltMD5(std::string_view text, std::string_view sKey) {
    // The salt goes after the text; swapping them changes every result.
    return Md5Text(AsBytes(std::string(text).append(sKey)));
}
