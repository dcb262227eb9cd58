/*
 * Hashes, encrypts and encodes byte buffers, with OpenSSL doing the work behind a small class that
 * runs one cipher pass and turns refusals into `CryptoError`. The DES pair checks and expands its
 * key before that pass. `Seal` and `Unseal` share one layout: 12 bytes of nonce, the cipher text,
 * then 16 bytes of tag. They differ in when they exchange the tag: after the pass when encrypting,
 * before it when decrypting.
 */
#include "platform/os/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr size_t kDesBlockSize = 8;
constexpr size_t kTripleDesKeySize = 24;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// One pass of an OpenSSL cipher.
class Cipher {
public:
    Cipher(const EVP_CIPHER* kind, ByteView key, ByteView iv, Direction direction) {
        Check(EVP_CipherInit_ex(m_Context.get(), kind, nullptr, key.data(), iv.data(), static_cast<int>(direction)));
    }

    // Final writes what Update holds back, hence the spare block: encrypting 5 bytes with DES-CBC
    // gives 0 from Update and 8 from Final. When decrypting, Final also checks the padding or the
    // tag, so a failure throws before any output reaches the caller. Final ends the pass, so an
    // object serves for one run.
    Bytes Run(ByteView input) {
        Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
        int size = 0;
        int lastSize = 0;
        Check(EVP_CipherUpdate(m_Context.get(), output.data(), &size, input.data(), static_cast<int>(input.size())));
        Check(EVP_CipherFinal_ex(m_Context.get(), output.data() + size, &lastSize));
        output.resize(size + lastSize);
        return output;
    }

    void ExchangeTag(int request, Bytes& tag) {
        Check(EVP_CIPHER_CTX_ctrl(m_Context.get(), request, static_cast<int>(tag.size()), tag.data()));
    }

private:
    static void Check(int status) {
        if (status != 1) throw CryptoError("the cipher text is damaged, or the key is wrong");
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_Context{EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free};
};

Bytes RunDes(ByteView input, ByteView key, ByteView iv, Direction direction) {
    // Refusing an empty key also keeps `i % key.size()` below from dividing by zero.
    if (key.empty() || key.size() > kTripleDesKeySize || key.size() % kDesBlockSize != 0) {
        throw CryptoError("a DES key has 8, 16 or 24 bytes, not {0}", key.size());
    }
    if (iv.size() != kDesBlockSize) throw CryptoError("a DES IV has 8 bytes, not {0}", iv.size());

    // Repeating a short key makes three-key Triple-DES compute two-key Triple-DES or single DES.
    Bytes fullKey(kTripleDesKeySize);
    // With 8 bytes all three keys are equal, so encrypt-decrypt-encrypt cancels down to one DES;
    // 16 bytes give K1, K2, K1.
    for (size_t i = 0; i < fullKey.size(); ++i) fullKey[i] = key[i % key.size()];
    return Cipher(EVP_des_ede3_cbc(), fullKey, iv, direction).Run(input);
}

Cipher SealCipher(ByteView key, ByteView nonce, Direction direction) {
    if (key.size() != kSealKeySize) throw CryptoError("a sealing key has 32 bytes, not {0}", key.size());
    // 12 bytes is GCM's default nonce length and what both callers pass, so no length has to be
    // set.
    return {EVP_aes_256_gcm(), key, nonce, direction};
}

bool IsBase64Digit(unsigned char letter) {
    return (letter < 0x80 && std::isalnum(letter)) || letter == '+' || letter == '/';
}

}  // namespace

std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string ToBase64(ByteView bytes) {
    // `EVP_EncodeBlock` adds a zero byte after the text, which the extra byte holds and the resize
    // cuts off: 4 bytes need 8 characters, so 9 in all.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return ToText(text);
}

Bytes FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char letter) { return std::isspace(letter); });
    // For text that is empty or all `=`, `find_last_not_of` gives `npos`, and adding 1 wraps to 0
    // digits. A `=` before the last digit stays among the digits and fails the check.
    const std::string_view digits = std::string_view(compact).substr(0, compact.find_last_not_of('=') + 1);
    const size_t padding = compact.size() - digits.size();
    if (compact.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, IsBase64Digit)) {
        throw FormatError("the text is not valid Base64");
    }

    Bytes bytes(compact.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(compact).data(), static_cast<int>(compact.size()));
    // The decoder turns padding into zero bytes: "TQ==" decodes to 3 bytes, of which 2 are cut,
    // leaving "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

Bytes Md5(ByteView bytes) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        throw CryptoError("MD5 is not available");
    }
    digest.resize(size);
    return digest;
}

std::string Md5Text(ByteView bytes) {
    return ToHex(Md5(bytes));
}

Bytes DesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return RunDes(plain, key, iv, Direction::Encrypt);
}

Bytes DesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return RunDes(cipher, key, iv, Direction::Decrypt);
}

Bytes Seal(ByteView plain, ByteView key) {
    Bytes sealed = SecureRandomBytes(kNonceSize);
    // OpenSSL copies the nonce here, so `sealed` may grow and move afterwards.
    Cipher cipher = SealCipher(key, sealed, Direction::Encrypt);
    std::ranges::copy(cipher.Run(plain), std::back_inserter(sealed));
    Bytes tag(kTagSize);
    cipher.ExchangeTag(EVP_CTRL_GCM_GET_TAG, tag);
    std::ranges::copy(tag, std::back_inserter(sealed));
    return sealed;
}

Bytes Unseal(ByteView sealed, ByteView key) {
    // 28 bytes are a sealed empty text; anything less would make the subtraction below wrap
    // around.
    if (sealed.size() < kNonceSize + kTagSize) throw CryptoError("the cipher text is too short");
    Cipher cipher = SealCipher(key, sealed.first(kNonceSize), Direction::Decrypt);
    Bytes tag(sealed.end() - kTagSize, sealed.end());
    cipher.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
    return cipher.Run(sealed.subspan(kNonceSize, sealed.size() - kNonceSize - kTagSize));
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw CryptoError("the random source failed");
    return bytes;
}

void XorMask(std::span<std::uint8_t> bytes, int key) {
    for (std::uint8_t& byte : bytes) byte ^= static_cast<std::uint8_t>(key);
}

}  // namespace engine
