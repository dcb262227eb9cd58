/*
 * Seals text with a key kept in the user's data folder: Protect makes that key when needed, while
 * Unprotect only reads it.
 */
#include "platform/os/user_secret.h"

#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

namespace engine::UserSecret {
namespace {

std::filesystem::path KeyFile() {
    return Roots::Data() / "user.key";
}

Bytes ReadOrMakeKey() {
    Bytes key = Files::Exists(KeyFile()) ? Files::Read(KeyFile()) : Bytes();
    // A missing or wrongly sized key is replaced, and text sealed under an earlier key then no
    // longer opens.
    if (key.size() == kSealKeySize) return key;
    key = SecureRandomBytes(kSealKeySize);
    Files::WritePrivate(KeyFile(), key);
    return key;
}

}  // namespace

std::string Protect(std::string_view text) {
    return ToBase64(Seal(AsBytes(text), ReadOrMakeKey()));
}

std::optional<std::string> Unprotect(std::string_view protectedText) {
    try {
        return ToText(Unseal(FromBase64(protectedText), Files::Read(KeyFile())));
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace engine::UserSecret
