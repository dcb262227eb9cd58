#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace engine {

/// The private half of an Ed25519 key pair, which makes detached signatures that its public half checks.
class SigningKey {
public:
    static constexpr size_t kPublicKeySize = 32;
    static constexpr size_t kSignatureSize = 64;

    /// From the system's cryptographic source.
    static SigningKey Generate();
    /// The PKCS#8 PEM text that `ToPem` writes, or that `openssl genpkey -algorithm ed25519` makes. Throws
    /// `CryptoError` on any other text.
    static SigningKey FromPem(std::string_view pem);
    std::string ToPem() const;

    Bytes PublicKey() const;
    Bytes Sign(ByteView message) const;

private:
    explicit SigningKey(Bytes seed) : m_Seed(std::move(seed)) {}

    Bytes m_Seed;
};

/// Whether `signature` was made over exactly `message` by the private half of `publicKey`. Throws `CryptoError` when
/// the public key has the wrong size.
bool VerifySignature(ByteView message, ByteView signature, ByteView publicKey);

}  // namespace engine
