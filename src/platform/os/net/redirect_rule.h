#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/net/address_scope.h"

namespace engine {

class OwnAddresses;

/// What a chain of redirects may do: lead to http and https only, no more than ten times, and stay on https once it
/// began there. Nor may a redirect lead nearer to this machine than the host that sent it (from a public address to
/// a private, link-local or loopback one, or from a private one to loopback), so that a remote server cannot make the
/// client call on the player's own services or network.
class RedirectRule {
public:
    explicit RedirectRule(bool isSecure) : m_IsSecure(isSecure) {}

    /// Empty when a redirect to an address of this scheme may be followed; else the rule it breaks.
    std::string Against(std::string_view scheme) const;
    bool IsSecure() const { return m_IsSecure; }
    /// The redirect is taken: `Against` counts it.
    void CountFollowed() { ++m_Followed; }
    /// None before the first redirect, whose hop goes where the caller sends it.
    bool IsRedirected() const { return m_Sender.has_value(); }

    /// The host that sent the redirect, by the address that its request reached and that address's scope.
    void SentBy(std::string address, AddressScope scope) { m_Sender = Sender{std::move(address), scope}; }

    /// Whether the hop that follows the redirect may reach this address; where not, `Refusal` says why.
    bool MayReach(const std::string& address, AddressScope scope);
    /// Each of these addresses, as `MayReach`, for a connection to this port; one that is no address is left to the
    /// network library.
    bool MayReachAll(const std::vector<std::string>& addresses, std::uint16_t port, const OwnAddresses& own);
    /// Why the last address was refused; empty when none was.
    const std::string& Refusal() const { return m_Refusal; }
    void ClearRefusal() { m_Refusal.clear(); }

private:
    /// The host that sent the redirect which the current hop follows, as near as it lies to this machine.
    struct Sender {
        std::string address;
        AddressScope scope;
    };

    bool m_IsSecure;
    long m_Followed = 0;
    std::optional<Sender> m_Sender;
    std::string m_Refusal;
};

}  // namespace engine
