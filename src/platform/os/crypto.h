#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/error.h"

namespace engine {

/// A key of the wrong size, or a cipher text that the key does not open.
class CryptoError : public Error {
    using Error::Error;
};

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

/// Standard Base64: padded, without line breaks.
std::string ToBase64(ByteView bytes);
/// Skips white space and takes spare bits that are not zero. Throws `FormatError` on anything else.
Bytes FromBase64(std::string_view text);

Bytes Md5(ByteView bytes);
/// The digest as 32 lower-case hexadecimal digits.
std::string Md5Text(ByteView bytes);

/// CBC with PKCS#7 padding and an IV of 8 bytes. The key's size picks the cipher: 8 bytes for DES, 16 or 24 for
/// two-key or three-key Triple-DES.
Bytes DesEncrypt(ByteView plain, ByteView key, ByteView iv);
Bytes DesDecrypt(ByteView cipher, ByteView key, ByteView iv);

/// AES-256-GCM under a fresh nonce, so a changed byte is noticed. The key has 32 bytes.
Bytes Seal(ByteView plain, ByteView key);
Bytes Unseal(ByteView sealed, ByteView key);
inline constexpr size_t kSealKeySize = 32;

/// From the system's cryptographic source.
Bytes SecureRandomBytes(size_t count);

/// XORs every byte with the low 8 bits of `key`. Doing it twice gives the bytes back.
void XorMask(std::span<std::uint8_t> bytes, int key);

}  // namespace engine
