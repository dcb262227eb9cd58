/*
 * Judges whether text may be used as a web address and prints any address on one log line. The
 * check goes from control characters to the scheme to the host and stops at the first that fails,
 * so the caller gets one reason, or an empty text for a good address.
 */
#include "platform/os/net/web_address.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kWebSchemes[] = {"http://", "https://"};
constexpr unsigned char kDelete = 0x7F;

bool IsControl(char character) {
    // A plain char may be signed, and then the bytes of UTF-8 letters would be negative and count
    // as below the space.
    const auto code = static_cast<unsigned char>(character);
    return code < ' ' || code == kDelete;
}

}  // namespace

std::string WhyNotWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, IsControl)) return "it holds a control character";
    const std::string lower = ToLower(address);
    const auto scheme = std::ranges::find_if(kWebSchemes, [&](std::string_view web) { return lower.starts_with(web); });
    if (scheme == std::end(kWebSchemes)) return "it is not an http or https address";
    const std::string_view rest = address.substr(scheme->size());
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return "it names no host";
    return "";
}

bool IsSecureWebAddress(std::string_view address) {
    return IsWebAddress(address) && ToLower(address).starts_with(kWebSchemes[1]);
}

std::string QuotedAddress(std::string_view address) {
    std::string quoted = "\"";
    for (const char character : address) {
        if (character == '\n') {
            quoted += "\\n";
        } else if (character == '\r') {
            quoted += "\\r";
        } else if (IsControl(character)) {
            // A tab comes out as \x09.
            quoted += Format("\\x{0:X2}", static_cast<int>(static_cast<unsigned char>(character)));
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

}  // namespace engine
