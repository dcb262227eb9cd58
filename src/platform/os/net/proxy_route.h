#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What decides where a request goes: the scheme, host and port of its address, in lower case.
struct UrlParts {
    std::string scheme;
    std::string host;  // an IPv6 address in brackets
    std::string port;
    bool operator==(const UrlParts&) const = default;
};

/// Of an address as the network library reads it, which takes http where the scheme is left out.
std::optional<UrlParts> PartsOf(const std::string& url);
/// The host as it is looked up: an IPv6 address without its brackets. Empty for none.
std::string HostOf(const std::optional<UrlParts>& parts);
/// An address as it stands in a web address: an IPv6 one in brackets.
std::string AsUrlHost(const std::string& address);
/// Takes a text that the network library made, and frees it.
std::string TakeCurlText(char* text);

/// How one hop of a transfer reaches its host: directly, or through the proxy that the environment names for it. It
/// reaches only the addresses that were looked up and judged for the hop, so that neither the network library nor a
/// proxy looks up a name anew: behind a proxy that would look up the hop's name itself, a hop pinned to an address
/// goes to the one address that was judged, a plain one through an http proxy with that address in place of its name
/// (the name in `Host`), any other through a tunnel to that address, where a certificate is still checked against the
/// name.
class ProxyRoute {
public:
    /// The route to this host: through the environment's proxy for it, except for localhost, 127.0.0.1 and ::1,
    /// which are always reached directly.
    static ProxyRoute To(const std::optional<UrlParts>& target);

    /// Directly.
    ProxyRoute() = default;
    /// Through this proxy, as the environment names it; an empty one is none.
    explicit ProxyRoute(std::string proxy);
    ~ProxyRoute();
    ProxyRoute(ProxyRoute&& other) noexcept;
    ProxyRoute& operator=(ProxyRoute&& other) noexcept;

    bool IsDirect() const { return m_Proxy.empty(); }
    /// The proxy's scheme, host and port as the network library reads them: http where the scheme is left out, and
    /// a port of 1080 where it is, or 443 for https. None when direct, and for a proxy that it cannot read or speak.
    const std::optional<UrlParts>& Proxy() const { return m_ProxyParts; }
    /// The proxy as it may be shown: without its user and password.
    std::string Shown() const;
    /// The text with the proxy named as `Shown` names it: the network library names it as it was given.
    std::string ShownIn(const std::string& text) const;
    /// Whether the proxy is given the hop's host by its name, to look up itself: an http proxy, and a socks one of the
    /// kinds that resolve names ("socks4a", "socks5h"); the others take an address, which is looked up here.
    bool IsNamedToTheProxy() const;

    /// Sets up the handle's request of `url` along this route. `targetAddresses` are those judged for the hop's
    /// host, none where its name was not looked up here; `proxyAddresses` those of the proxy's name. The handle must
    /// be done with before the route is.
    void Apply(CURL* handle, const std::string& url, const std::optional<UrlParts>& target,
               const std::vector<std::string>& targetAddresses, const std::vector<std::string>& proxyAddresses);

private:
    /// A hop of a name through a proxy that would look it up anew.
    bool IsPinnedThroughProxy(const std::optional<UrlParts>& target, bool isLookedUp) const;
    /// A plain hop through an http proxy names the address that was judged in its request.
    bool IsSentAsAddress(const std::optional<UrlParts>& target, bool isLookedUp) const;
    void Release();

    std::string m_Proxy;
    std::optional<UrlParts> m_ProxyParts;
    curl_slist* m_Pinned = nullptr;
    curl_slist* m_Headers = nullptr;
    curl_slist* m_Tunnel = nullptr;
};

}  // namespace engine
