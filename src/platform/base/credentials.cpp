#include "platform/base/credentials.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kSchemeEnd = "://";
/// What follows the scheme's ':' of an address in a text, as it stands or as JSON may write it.
constexpr std::string_view kSchemeSlashes[] = {"//", "\\/\\/"};
/// What ends the part of an address in a text that may hold its user and password: its path (also as JSON may write
/// it), or the text around it.
constexpr std::string_view kEndsOfHost = "/\\ \t\r\n\"'<>";

/// Where the host part of the next address in the text begins, from `from` on.
size_t FindNextHost(std::string_view text, size_t from) {
    for (size_t colon = text.find(':', from); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
        for (const std::string_view slashes : kSchemeSlashes) {
            if (text.substr(colon + 1).starts_with(slashes)) return colon + 1 + slashes.size();
        }
    }
    return std::string_view::npos;
}

}  // namespace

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
