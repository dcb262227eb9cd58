/*
 * Creates Ed25519 keys, converts them to and from PEM, and signs and verifies with them through
 * OpenSSL. A SigningKey works from its raw seed: each operation builds a temporary OpenSSL key
 * from it and frees that key at the end. Unusable keys and failed operations throw CryptoError,
 * but a signature that does not match is an ordinary false.
 */
#include "platform/os/signatures.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

#include "platform/os/crypto.h"

namespace engine {
namespace {

constexpr size_t kSeedSize = 32;

using KeyHandle = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using Memory = std::unique_ptr<BIO, decltype(&BIO_free)>;

KeyHandle PrivateKeyOf(ByteView seed) {
    KeyHandle key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()), EVP_PKEY_free);
    // OpenSSL gives null for a seed of the wrong length, so this is where a bad seed shows up, at
    // first use.
    if (!key) throw CryptoError("an Ed25519 private key has {0} bytes, not {1}", kSeedSize, seed.size());
    return key;
}

// Asks for the size with a null buffer, then fetches the bytes. The getter is a parameter so that
// private and public keys share these steps.
Bytes RawBytesOf(const EVP_PKEY* key, int (*get)(const EVP_PKEY*, unsigned char*, size_t*)) {
    size_t size = 0;
    if (get(key, nullptr, &size) != 1) throw CryptoError("the key gives no raw bytes");
    Bytes bytes(size);
    if (get(key, bytes.data(), &size) != 1) throw CryptoError("the key gives no raw bytes");
    bytes.resize(size);
    return bytes;
}

DigestContext NewContext() {
    DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context) throw CryptoError("out of memory for a signature");
    return context;
}

}  // namespace

SigningKey SigningKey::Generate() {
    return SigningKey(SecureRandomBytes(kSeedSize));
}

SigningKey SigningKey::FromPem(std::string_view pem) {
    // The BIO reads the caller's text in place, without a copy, and the given length means that no
    // closing zero is needed.
    const Memory text(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    const KeyHandle key(PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    // The PEM reader also accepts other kinds of key, such as RSA, whose bytes could not serve as
    // a seed.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
        throw CryptoError("the text holds no Ed25519 private key in PEM form");
    }
    return SigningKey(RawBytesOf(key.get(), EVP_PKEY_get_raw_private_key));
}

std::string SigningKey::ToPem() const {
    const Memory text(BIO_new(BIO_s_mem()), BIO_free);
    const KeyHandle key = PrivateKeyOf(m_Seed);
    // No cipher is passed, so the text holds the key unencrypted and FromPem can read it back
    // without a passphrase.
    if (!text || PEM_write_bio_PrivateKey(text.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        throw CryptoError("the private key cannot be written as PEM");
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(text.get(), &data);
    // The data belongs to the BIO, so it is copied into the string before the BIO is freed on
    // return.
    return {data, static_cast<size_t>(size)};
}

Bytes SigningKey::PublicKey() const {
    // The temporary key lives until the whole expression is done, so the raw pointer stays valid
    // during the call.
    return RawBytesOf(PrivateKeyOf(m_Seed).get(), EVP_PKEY_get_raw_public_key);
}

Bytes SigningKey::Sign(ByteView message) const {
    const KeyHandle key = PrivateKeyOf(m_Seed);
    const DigestContext context = NewContext();
    Bytes signature(kSignatureSize);
    // Goes in as the room available and comes back as the length written.
    size_t size = signature.size();
    // Ed25519 hashes the message itself, so it takes no digest and signs in one pass.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) != 1) {
        throw CryptoError("the message cannot be signed");
    }
    signature.resize(size);
    return signature;
}

bool VerifySignature(ByteView message, ByteView signature, ByteView publicKey) {
    // A wrong key length is the caller's mistake and throws, unlike a bad signature.
    if (publicKey.size() != SigningKey::kPublicKeySize) {
        throw CryptoError("an Ed25519 public key has {0} bytes, not {1}", SigningKey::kPublicKeySize, publicKey.size());
    }
    const KeyHandle key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
                        EVP_PKEY_free);
    if (!key) throw CryptoError("the bytes are no Ed25519 public key");
    const DigestContext context = NewContext();
    // OpenSSL may return 0 or a negative number on failure, so only exactly 1 counts as valid.
    return EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

}  // namespace engine
