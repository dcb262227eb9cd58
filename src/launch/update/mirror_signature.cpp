#include "launch/update/mirror_signature.h"

#include <algorithm>
#include <vector>

#include "launch/client.h"
#include "launch/config/config_values.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/net/http_request.h"

using namespace engine;

namespace MirrorSignature {
namespace {

bool hasWarnedUnsigned = false;
const ClassState kClassState(hasWarnedUnsigned);

/// A signature gets one try for each check of its file, on the machine's monotonic clock; the file's own retries
/// repeat it.
constexpr double kFetchSeconds = 30;
/// A signature file holds a few names and 88 characters of Base64; a body far beyond is no signature.
constexpr std::int64_t kSignatureLimit = 4096;

/// Stands for a part that a release lacks, so that "1.2" is "1.2.0".
constexpr std::string_view kMissingPart = "0";

/// The digits without the zeros in front, which change nothing: "007" is "7", and "0" is "".
std::string_view WithoutLeadingZeros(std::string_view digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

/// Three-way, as whole numbers of any size, which parts of digits alone are.
int CompareParts(std::string_view first, std::string_view second) {
    first = WithoutLeadingZeros(first);
    second = WithoutLeadingZeros(second);
    if (first.size() != second.size()) return first.size() < second.size() ? -1 : 1;
    const int order = first.compare(second);
    return (order > 0) - (order < 0);
}

/// Negative when `release` is older than `installed`; both are releases (`engine::IsRelease`). Unlike the
/// version decision's comparison, which ranks "1.2" below "1.2.0", a part that one of them lacks counts as 0.
int CompareReleases(std::string_view release, std::string_view installed) {
    const std::vector<std::string> first = Split(release, '.');
    const std::vector<std::string> second = Split(installed, '.');
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        const std::string_view part = i < first.size() ? std::string_view(first[i]) : kMissingPart;
        const std::string_view installedPart = i < second.size() ? std::string_view(second[i]) : kMissingPart;
        if (const int order = CompareParts(part, installedPart)) return order;
    }
    return 0;
}

/// Empty when the signature may be believed; otherwise what is wrong with it.
std::optional<std::string> FindFault(ByteView bytes, std::string_view text, const std::string& publicKey,
                                     const Expected& expected) {
    FileSignature signature;
    try {
        signature = FileSignature::Parse(text);
        if (!signature.Verifies(bytes, FromBase64(publicKey))) return "signature does not verify";
    } catch (const Error& error) {
        return Format("signature does not verify ({0})", error.what());
    }
    const FileNames& names = signature.names;
    if (expected.group && names.group != *expected.group) {
        return Format("the signature is for group \"{0}\", not \"{1}\"", names.group, *expected.group);
    }
    if (names.file != expected.file) {
        return Format("the signature is for the file \"{0}\", not \"{1}\"", names.file, expected.file);
    }
    if (!expected.needsRelease) return std::nullopt;
    if (!IsRelease(names.release)) {
        return Format("the signature names no release (\"{0}\"): a release is digits between dots, such as 1.2.0",
                      names.release);
    }
    if (!expected.oldestRelease) return std::nullopt;
    if (!IsRelease(*expected.oldestRelease)) {
        return Format("the installed version \"{0}\" is no release to compare the list's {1} with",
                      *expected.oldestRelease, names.release);
    }
    if (CompareReleases(names.release, *expected.oldestRelease) < 0) {
        return Format("the signature is for release {0}, older than the installed {1}", names.release,
                      *expected.oldestRelease);
    }
    return std::nullopt;
}

}  // namespace

Expected Expected::ConfigurationFile(std::string_view path) {
    FileNames names = FileNames::OfPath(path);
    return {.group = std::move(names.group), .file = std::move(names.file)};
}

Expected Expected::FileList(std::optional<std::string> group, std::optional<std::string> installed) {
    return {.group = std::move(group),
            .file = std::string(kFileListPath),
            .oldestRelease = std::move(installed),
            .needsRelease = true};
}

bool Check(ByteView bytes, ByteView signature, const std::optional<std::string>& publicKey, const Expected& expected,
           std::string_view source) {
    if (!publicKey || publicKey->empty()) {
        if (!std::exchange(hasWarnedUnsigned, true)) {
            Log::Warning("[ResourceUpdate]The package carries no FileListPublicKey, so its updates are not signed");
        }
        return true;
    }
    const std::string_view text = Trim(AsText(signature));
    if (text.empty()) {
        Log::Error("[ResourceUpdate]{0}: signature missing", source);
        return false;
    }
    const std::optional<std::string> fault = FindFault(bytes, text, *publicKey, expected);
    if (fault) Log::Error("[ResourceUpdate]{0}: {1}", source, *fault);
    return !fault;
}

bool CheckWithPackageKey(ByteView bytes, ByteView signature, const Expected& expected, std::string_view source) {
    return Check(bytes, signature, Client::ResourceClientInfo().FileListPublicKey, expected, source);
}

bool IsRequired() {
    return !Client::ResourceClientInfo().FileListPublicKey.value_or("").empty();
}

Routine Fetch(std::string address, Bytes& signature, KavoGame::Network::Deadline deadline) {
    signature.clear();
    const auto ownTime = KavoGame::Network::Deadline::In(kFetchSeconds);
    HttpRequest request(address, {.largestBody = kSignatureLimit});
    while (!request.Poll()) {
        if (ownTime.HasPassed() || deadline.HasPassed()) {
            const double seconds = ownTime.HasPassed() ? kFetchSeconds : deadline.Length();
            Log::Warning("[ResourceUpdate]{0}: no signature came within {1} s", address, seconds);
            co_return;
        }
        co_await NextFrame();
    }
    if (request.ErrorText().empty()) {
        signature = std::move(request.Body());
    } else {
        Log::Warning("[ResourceUpdate]{0}: {1}", address, request.ErrorText());
    }
}

}  // namespace MirrorSignature
