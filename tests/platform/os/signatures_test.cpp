#include <gmock/gmock.h>

#include "platform/os/crypto.h"
#include "platform/os/signatures.h"

using namespace engine;

namespace {

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

/// A private key in the PKCS#8 form that key tools write: a fixed header, then the 32 bytes of the seed.
std::string PemOfSeed(std::string_view seedHex) {
    const Bytes der = FromHex(std::string("302e020100300506032b657004220420").append(seedHex));
    return "-----BEGIN PRIVATE KEY-----\n" + ToBase64(der) + "\n-----END PRIVATE KEY-----\n";
}

TEST(Signatures, MatchTheStandardsFirstExample) {
    const SigningKey key =
        SigningKey::FromPem(PemOfSeed("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60"));
    EXPECT_EQ(ToHex(key.PublicKey()), "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    EXPECT_EQ(ToHex(key.Sign({})),
              "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0"
              "595bbe24655141438e7a100b");
}

TEST(Signatures, VerifyOnlyTheSignedBytesUnderTheSignersKey) {
    const SigningKey key = SigningKey::Generate();
    const SigningKey other = SigningKey::Generate();
    const Bytes message = ToBytes(R"({"lua.orvo3d": {"MD5": "0cc175b9c0f1b6a831c399e269772661"}})");
    const Bytes signature = key.Sign(message);
    ASSERT_EQ(signature.size(), SigningKey::kSignatureSize);
    EXPECT_TRUE(VerifySignature(message, signature, key.PublicKey()));

    Bytes changed = message;
    changed[10] ^= 1;
    Bytes damaged = signature;
    damaged[0] ^= 1;
    const Bytes shortened(signature.begin(), signature.end() - 1);
    EXPECT_FALSE(VerifySignature(changed, signature, key.PublicKey()));
    EXPECT_FALSE(VerifySignature(message, damaged, key.PublicKey()));
    EXPECT_FALSE(VerifySignature(message, shortened, key.PublicKey()));
    EXPECT_FALSE(VerifySignature(message, {}, key.PublicKey()));
    EXPECT_FALSE(VerifySignature(message, other.Sign(message), key.PublicKey()));
    EXPECT_THROW(VerifySignature(message, signature, Bytes(31)), CryptoError);
}

TEST(Signatures, KeysSurviveTheirPemTextAndOtherTextIsRefused) {
    const SigningKey key = SigningKey::Generate();
    const SigningKey restored = SigningKey::FromPem(key.ToPem());
    EXPECT_EQ(restored.PublicKey(), key.PublicKey());
    EXPECT_THAT(key.ToPem(), testing::StartsWith("-----BEGIN PRIVATE KEY-----"));
    for (const char* text : {"", "not a key", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"})
        EXPECT_THROW(SigningKey::FromPem(text), CryptoError) << text;
}

}  // namespace
