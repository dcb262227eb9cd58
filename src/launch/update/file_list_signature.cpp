/*
 * Decides whether a server's file list is accepted under a given public key. Check settles the
 * cases of a missing key and a missing signature itself and leaves the rest to FindFault, where no
 * value means success. The other two functions apply the key from the package's settings.
 */
#include "launch/update/file_list_signature.h"

#include "launch/client.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/signatures.h"

using namespace engine;

namespace FileListSignature {
namespace {

bool hasWarnedUnsigned = false;
const ClassState kClassState(hasWarnedUnsigned);

/// Empty when the signature verifies; otherwise what is wrong with it.
std::optional<std::string> FindFault(ByteView list, std::string_view signature, const std::string& publicKey) {
    // Text that cannot be decoded raises an Error; caught here, it becomes a refusal with a reason
    // instead of ending the caller.
    try {
        if (VerifySignature(list, FromBase64(signature), FromBase64(publicKey))) return std::nullopt;
        // An empty text is still a fault, one with nothing to add to the log line; only nullopt
        // means verified.
        return "";
    } catch (const Error& error) {
        return Format(" ({0})", error.what());
    }
}

}  // namespace

bool Check(ByteView list, ByteView signature, const std::optional<std::string>& publicKey, std::string_view source) {
    if (!publicKey || publicKey->empty()) {
        if (!std::exchange(hasWarnedUnsigned, true)) {
            Log::Warning("[ResourceUpdate]The package carries no FileListPublicKey, so its updates are not signed");
        }
        return true;
    }
    // Trimmed, so a line break at the end of the signature file does no harm, and a file of blanks
    // counts as missing.
    const std::string_view text = Trim(AsText(signature));
    if (text.empty()) {
        Log::Error("[ResourceUpdate]{0}: signature missing", source);
        return false;
    }
    const std::optional<std::string> fault = FindFault(list, text, *publicKey);
    if (fault) Log::Error("[ResourceUpdate]{0}: signature does not verify{1}", source, *fault);
    return !fault;
}

bool CheckWithPackageKey(ByteView list, ByteView signature, std::string_view source) {
    return Check(list, signature, Client::ResourceClientInfo().FileListPublicKey, source);
}

bool IsRequired() {
    // An empty key counts as none, just as in Check.
    return !Client::ResourceClientInfo().FileListPublicKey.value_or("").empty();
}

}  // namespace FileListSignature
