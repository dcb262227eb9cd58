#include "platform/os/net/web_address.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kWebSchemes[] = {"http://", "https://"};
constexpr std::string_view kSchemeEnd = "://";
/// What follows the scheme's ':' of an address in a text, as it stands or as JSON may write it.
constexpr std::string_view kSchemeSlashes[] = {"//", "\\/\\/"};
/// What ends the part of an address in a text that may hold its user and password: its path (also as JSON may write
/// it), or the text around it.
constexpr std::string_view kEndsOfHost = "/\\ \t\r\n\"'<>";
constexpr unsigned char kDelete = 0x7F;

/// Where the host part of the next address in the text begins, from `from` on.
size_t FindNextHost(std::string_view text, size_t from) {
    for (size_t colon = text.find(':', from); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
        for (const std::string_view slashes : kSchemeSlashes) {
            if (text.substr(colon + 1).starts_with(slashes)) return colon + 1 + slashes.size();
        }
    }
    return std::string_view::npos;
}

bool IsControl(char character) {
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
            quoted += Format("\\x{0:X2}", static_cast<int>(static_cast<unsigned char>(character)));
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

std::string WithoutCredentials(std::string_view text, AddressForm form) {
    if (form == AddressForm::ProxyAlone) {
        const size_t scheme = text.find(kSchemeEnd);
        const size_t host = scheme == std::string_view::npos ? 0 : scheme + kSchemeEnd.size();
        const size_t credentials = text.rfind('@');
        if (credentials == std::string_view::npos || credentials < host) return std::string(text);
        return std::string(text.substr(0, host)) + std::string(text.substr(credentials + 1));
    }
    std::string shown;
    size_t kept = 0;  // what comes before it is in `shown`
    for (size_t host = FindNextHost(text, 0); host != std::string_view::npos;
         host = FindNextHost(text, std::max(kept, host))) {
        const size_t end = std::min(text.find_first_of(kEndsOfHost, host), text.size());
        const size_t credentials = text.substr(host, end - host).rfind('@');
        if (credentials == std::string_view::npos) continue;
        shown += text.substr(kept, host - kept);
        kept = host + credentials + 1;
    }
    return shown + std::string(text.substr(kept));
}

}  // namespace engine
