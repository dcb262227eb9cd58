#include "platform/os/file_signature.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"

namespace engine {
namespace {

/// Keeps these messages apart from any other that the key signs, and from the bare file bytes that it once signed.
constexpr std::string_view kDomain = "orvo signed file 1\n";
constexpr int kJsonIndent = 2;

/// Each part with its length in front, so that no two sets of names run together into the same message.
void AppendPart(Bytes& message, std::string_view label, ByteView part) {
    const std::string head = Format("{0} {1}\n", label, part.size());
    message.insert(message.end(), head.begin(), head.end());
    message.insert(message.end(), part.begin(), part.end());
    message.push_back('\n');
}

/// Room for each part's head: its label, its length in digits and two separators.
constexpr size_t kMostHeadSize = 32;

Bytes MessageOf(ByteView bytes, const FileNames& names) {
    Bytes message;
    // The file may be large, and a message that grew past it would hold it twice more while it moved.
    message.reserve(kDomain.size() + 4 * kMostHeadSize + names.group.size() + names.file.size() + names.release.size() +
                    bytes.size());
    message.assign(kDomain.begin(), kDomain.end());
    AppendPart(message, "group", AsBytes(names.group));
    AppendPart(message, "file", AsBytes(names.file));
    AppendPart(message, "release", AsBytes(names.release));
    AppendPart(message, "bytes", bytes);
    return message;
}

bool IsBareSignature(std::string_view text) {
    try {
        return FromBase64(text).size() == SigningKey::kSignatureSize;
    } catch (const FormatError&) {
        return false;
    }
}

std::string TextMember(const Json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string())
        throw FormatError("the signature file has no text \"{0}\"", key);
    return member->get<std::string>();
}

}  // namespace

bool IsRelease(std::string_view text) {
    const auto isPart = [](const std::string& part) {
        return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    return std::ranges::all_of(Split(text, '.'), isPart);
}

FileNames FileNames::OfPath(std::string_view path, std::string_view release) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {"", std::string(path), std::string(release)};
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1)), std::string(release)};
}

FileSignature FileSignature::Sign(ByteView bytes, FileNames names, const SigningKey& key) {
    Bytes signature = key.Sign(MessageOf(bytes, names));
    return {std::move(names), std::move(signature)};
}

FileSignature FileSignature::Parse(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (IsBareSignature(trimmed)) {
        throw FormatError("it is a bare signature, which names no group, file nor release");
    }
    const Json object = ParseJson(trimmed, "the signature file");
    if (!object.is_object()) throw FormatError("the signature file holds no JSON object");
    FileNames names{TextMember(object, "group"), TextMember(object, "file"), TextMember(object, "release")};
    return {std::move(names), FromBase64(TextMember(object, "signature"))};
}

std::string FileSignature::ToText() const {
    const Json object = {
        {"group", names.group}, {"file", names.file}, {"release", names.release}, {"signature", ToBase64(signature)}};
    return ToJsonText(object, kJsonIndent) + "\n";
}

bool FileSignature::Verifies(ByteView bytes, ByteView publicKey) const {
    return VerifySignature(MessageOf(bytes, names), signature, publicKey);
}

}  // namespace engine
