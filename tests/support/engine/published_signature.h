#pragma once

#include <string_view>

/// Signature files exactly as `orvo-pack` writes them, for a key, files and a release fixed here. Mirrors already
/// published hold their signatures in this form, and the packages out there check them so: a change of the signed
/// message (its prefix, the order and framing of the names, the file's bytes) or of the text around the signature (the
/// JSON members, the Base64) fails every test that holds these texts.
namespace PublishedSignature {

/// An Ed25519 key that signs nothing real, so its seed may stand here, in the PKCS#8 form that the packer reads.
inline constexpr std::string_view kKeyPem =
    "-----BEGIN PRIVATE KEY-----\n"
    "MC4CAQAwBQYDK2VwBCIEIDFYQvfCM8fMfCzOzwXpioGK9yqWP5Z2OTDx636ftH9i\n"
    "-----END PRIVATE KEY-----\n";
/// Its public half in Base64, as a package carries it.
inline constexpr std::string_view kPublicKey = "LhSA4ek4ehlwU756miP/RT41OcnL3tbR8sT/IM3C1GI=";

/// A file list of the group "main", signed for its release as packing signs it.
inline constexpr std::string_view kFileListPath = "main/assets/Android/FileList.json";
inline constexpr std::string_view kRelease = "1.4.2";
inline constexpr std::string_view kFileList =
    R"({"lua.orvo3d": {"name": "lua.orvo3d", "size": 1, "MD5": "0cc175b9c0f1b6a831c399e269772661"}})"
    "\n";
inline constexpr std::string_view kFileListSignature = R"({
  "group": "main",
  "file": "assets/Android/FileList.json",
  "release": "1.4.2",
  "signature": "7yd8DweHeyCLJiVMqGgcNo1UAAcTEi8dtvc/TJpTtbNgXBEmeZMHeJhCjwoMtKZzmkRP8w2CaSn/OklaLQZMBg=="
}
)";

/// A notice edited on the mirror after packing and signed by `orvo-pack --sign`, which names no release.
inline constexpr std::string_view kNoticePath = "main/notice.json";
inline constexpr std::string_view kNotice = R"([{"type": 3, "show": 1}])";
inline constexpr std::string_view kNoticeSignature = R"({
  "group": "main",
  "file": "notice.json",
  "release": "",
  "signature": "SkwciTYXgrSH3zQoNnzHOUWyO0QBA3sxrre0376gSSRNBfmFCkyUyuEmBVXHv5RW3cTR4ku1UCQjtJl9kzY0Dg=="
}
)";

}  // namespace PublishedSignature
