/*
 * Chooses the proxy for one hop and sets a curl handle up so that the hop goes to addresses looked
 * up beforehand. An address is split into scheme, host and port, `To` picks the proxy from these,
 * and `Apply` turns the route and the addresses into curl options. Which options it takes depends
 * on who would look up the target's name: curl itself, or the proxy. The curl lists that `Apply`
 * builds belong to the route, because curl keeps pointers to them rather than copies, so they must
 * live until the transfer ends.
 */
#include "platform/os/net/proxy_route.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/base/credentials.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/os/net/address_scope.h"
#include "platform/os/net/environment_proxy.h"

namespace engine {
namespace {

/// Hosts that are always reached directly, as a mirror on this machine is.
constexpr std::array<std::string_view, 3> kNeverProxied = {"localhost", "127.0.0.1", "::1"};
/// The kinds of proxy that the network library speaks.
constexpr std::array<std::string_view, 6> kProxySchemes = {"http", "https", "socks4", "socks4a", "socks5", "socks5h"};
constexpr std::array<std::string_view, 4> kProxiesThatResolve = {"http", "https", "socks4a", "socks5h"};
constexpr std::string_view kDefaultHttpPort = "80";

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<UrlParts> ProxyPartsOf(const std::string& proxy) {
    const std::string url = Contains(proxy, "://") ? proxy : "http://" + proxy;
    const ParsedUrl parsed(curl_url(), curl_url_cleanup);
    // The flag lets the parser accept schemes that curl cannot transfer with, such as socks5; the
    // list of proxy schemes decides below.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != 0) return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        return ToLower(TakeCurlText(text));
    };
    UrlParts parts{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
    if (parts.host.empty() || std::ranges::find(kProxySchemes, parts.scheme) == kProxySchemes.end()) {
        return std::nullopt;
    }
    // The port was read without curl's default for the scheme, so an http proxy without a port
    // gets 1080 here, not 80.
    if (parts.port.empty()) parts.port = parts.scheme == "https" ? "443" : "1080";
    return parts;
}

/// An address needs no lookup, and is pinned to nothing.
bool IsName(const std::optional<UrlParts>& parts) {
    return parts && !ScopeOfAddress(HostOf(parts));
}

/// "HOST:PORT:ADDRESS,ADDRESS", as the network library takes the addresses of a name that it should not look up.
std::string PinnedEntry(const UrlParts& parts, const std::vector<std::string>& addresses) {
    std::vector<std::string> hosts;
    for (const std::string& address : addresses) hosts.push_back(AsUrlHost(address));
    return Format("{0}:{1}:{2}", HostOf(parts), parts.port, Join(hosts, ","));
}

/// The address with the host put in place of its name.
std::string WithHost(const std::string& url, const std::string& host) {
    const ParsedUrl parsed(curl_url(), curl_url_cleanup);
    // Going through the parser replaces the host alone, so that the port, path and query stay as
    // they were.
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME);
    curl_url_set(parsed.get(), CURLUPART_HOST, host.c_str(), 0);
    char* text = nullptr;
    curl_url_get(parsed.get(), CURLUPART_URL, &text, 0);
    return TakeCurlText(text);
}

}  // namespace

std::string TakeCurlText(char* text) {
    // The owner frees the text after the result has been copied from it, also if that copy throws;
    // null gives an empty string.
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

std::optional<UrlParts> PartsOf(const std::string& url) {
    const ParsedUrl parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) != 0)
        return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        // The default port is filled in, so that an http address without a port and the same one
        // with ":80" compare as equal.
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        return ToLower(TakeCurlText(text));
    };
    return UrlParts{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
}

std::string HostOf(const std::optional<UrlParts>& parts) {
    if (!parts) return "";
    const std::string_view host = parts->host;
    return host.starts_with('[') && host.ends_with(']') ? std::string(host.substr(1, host.size() - 2)) : parts->host;
}

std::string AsUrlHost(const std::string& address) {
    return Contains(address, ":") ? "[" + address + "]" : address;
}

ProxyRoute ProxyRoute::To(const std::optional<UrlParts>& target) {
    if (!target) return ProxyRoute();
    // Without its brackets and in lower case, so that "[::1]" and "LOCALHOST" match the list too.
    const std::string host = HostOf(target);
    if (std::ranges::find(kNeverProxied, host) != kNeverProxied.end()) return ProxyRoute();
    return ProxyRoute(ProxyFromEnvironment(target->scheme, host));
}

ProxyRoute::ProxyRoute(std::string proxy) : m_Proxy(std::move(proxy)) {
    // A proxy that cannot be read leaves the parts empty while `m_Proxy` stays set, so the route
    // does not pass for a direct one and a caller can tell the two apart.
    if (!m_Proxy.empty()) m_ProxyParts = ProxyPartsOf(m_Proxy);
}

ProxyRoute::~ProxyRoute() {
    Release();
}

// The lists are taken and nulled in the source, so that just one of the two routes frees them.
ProxyRoute::ProxyRoute(ProxyRoute&& other) noexcept
    : m_Proxy(std::move(other.m_Proxy)),
      m_ProxyParts(std::move(other.m_ProxyParts)),
      m_Pinned(std::exchange(other.m_Pinned, nullptr)),
      m_Headers(std::exchange(other.m_Headers, nullptr)),
      m_Tunnel(std::exchange(other.m_Tunnel, nullptr)) {}

ProxyRoute& ProxyRoute::operator=(ProxyRoute&& other) noexcept {
    // Without this check, `Release` would free the lists that the route is meant to keep.
    if (this == &other) return *this;
    Release();
    m_Proxy = std::move(other.m_Proxy);
    m_ProxyParts = std::move(other.m_ProxyParts);
    m_Pinned = std::exchange(other.m_Pinned, nullptr);
    m_Headers = std::exchange(other.m_Headers, nullptr);
    m_Tunnel = std::exchange(other.m_Tunnel, nullptr);
    return *this;
}

std::string ProxyRoute::Shown() const {
    return WithoutCredentials(m_Proxy, AddressForm::ProxyAlone);
}

std::string ProxyRoute::ShownIn(const std::string& text) const {
    return IsDirect() ? text : ReplaceAll(text, m_Proxy, Shown());
}

bool ProxyRoute::IsNamedToTheProxy() const {
    if (!m_ProxyParts) return false;
    return std::ranges::find(kProxiesThatResolve, m_ProxyParts->scheme) != kProxiesThatResolve.end();
}

void ProxyRoute::Apply(CURL* handle, const std::string& url, const std::optional<UrlParts>& target,
                       const std::vector<std::string>& targetAddresses,
                       const std::vector<std::string>& proxyAddresses) {
    Release();
    // Without addresses the target's name is neither pinned nor replaced, and the request keeps
    // its URL.
    const bool isLookedUp = !targetAddresses.empty();
    const bool isSentAsAddress = IsSentAsAddress(target, isLookedUp);
    const std::string request = isSentAsAddress ? WithHost(url, AsUrlHost(targetAddresses.front())) : url;
    curl_easy_setopt(handle, CURLOPT_URL, request.c_str());
    // Each hop's proxy is chosen here, so that no exemption of the environment's lets a redirect pass unjudged.
    curl_easy_setopt(handle, CURLOPT_PROXY, m_Proxy.c_str());
    // The empty list overrides `no_proxy`, as an empty proxy string above turns off the
    // environment's proxies for a direct hop.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
    if (!proxyAddresses.empty() && IsName(m_ProxyParts)) {
        m_Pinned = curl_slist_append(m_Pinned, PinnedEntry(*m_ProxyParts, proxyAddresses).c_str());
    }
    // Here curl would look the name up itself: on a direct hop, or behind a socks4 or socks5
    // proxy, which must be given an address. A direct hop keeps every address, so that curl can
    // try another when one fails; behind a proxy only the first is used.
    if (isLookedUp && IsName(target) && !IsNamedToTheProxy()) {
        const std::vector<std::string> reached =
            IsDirect() ? targetAddresses : std::vector<std::string>{targetAddresses.front()};
        m_Pinned = curl_slist_append(m_Pinned, PinnedEntry(*target, reached).c_str());
    }
    curl_easy_setopt(handle, CURLOPT_RESOLVE, m_Pinned);
    // Direct hops and proxies that take an address are done; what follows is for a proxy that
    // would look up the name.
    if (!IsPinnedThroughProxy(target, isLookedUp)) return;
    if (isSentAsAddress) {
        // The URL now holds the address, so curl would put that in `Host`, and a server of several
        // sites could not tell which is meant. Port 80 is left out, as is usual for http:
        // "example" alone, but "example:8080".
        const std::string port = target->port == kDefaultHttpPort ? "" : ":" + target->port;
        m_Headers = curl_slist_append(nullptr, Format("Host: {0}{1}", target->host, port).c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_Headers);
        return;
    }
    const std::string judged = AsUrlHost(targetAddresses.front());
    // Reads as host, port, host to connect to, port to connect to: "example:443:[::1]:443". The
    // URL keeps the name, and only the connection goes to the address.
    const std::string tunnel = Format("{0}:{1}:{2}:{1}", HostOf(target), target->port, judged);
    m_Tunnel = curl_slist_append(nullptr, tunnel.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, m_Tunnel);
}

bool ProxyRoute::IsPinnedThroughProxy(const std::optional<UrlParts>& target, bool isLookedUp) const {
    return IsNamedToTheProxy() && isLookedUp && IsName(target);
}

bool ProxyRoute::IsSentAsAddress(const std::optional<UrlParts>& target, bool isLookedUp) const {
    // Only plain http may lose its name in the URL, since https checks the certificate against it.
    // The first test also ensures that `target` and `m_ProxyParts` are set before they are read.
    if (!IsPinnedThroughProxy(target, isLookedUp) || target->scheme != "http") return false;
    return m_ProxyParts->scheme == "http" || m_ProxyParts->scheme == "https";
}

void ProxyRoute::Release() {
    // Each list is nulled as it is freed, so a second call does nothing; curl accepts a null list.
    curl_slist_free_all(std::exchange(m_Pinned, nullptr));
    curl_slist_free_all(std::exchange(m_Headers, nullptr));
    curl_slist_free_all(std::exchange(m_Tunnel, nullptr));
}

}  // namespace engine
