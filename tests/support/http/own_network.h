#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Two network namespaces that a test makes for itself, joined by a link of their own: the near side, where the test
/// runs, holds loopback and the public address 192.0.2.2; the far side holds 192.0.2.1, where a server looks to a
/// client on the near side like one on the internet. Both addresses come from the range kept for documentation, and
/// nothing sent inside can leave the machine. Making it needs the right to (root's, as in CI) and the `ip` program.
class OwnNetwork {
public:
    /// The far side's address, and the near side's own.
    static constexpr const char* kFarAddress = "192.0.2.1";
    static constexpr const char* kOwnAddress = "192.0.2.2";
    /// The same in IPv6, once `AddIpv6` has given them.
    static constexpr const char* kFarIpv6Address = "2001:db8:1::1";
    static constexpr const char* kOwnIpv6Address = "2001:db8:1::2";

    /// Runs `body` on a thread of its own on the near side of a new such network, and waits for it; servers that it
    /// starts and programs that it runs live there too. Gives why none could be made, or an empty text once `body`
    /// has run.
    static std::string Run(const std::function<void(OwnNetwork&)>& body);
    static std::string Run(const std::function<void()>& body);

    /// Runs `work` on a thread of its own on the far side, and waits for it. A socket belongs to the side it was made
    /// on, so a server that `work` makes listens there, wherever it is used and destroyed.
    void OnFarSide(const std::function<void()>& work) const;
    template <class Make>
    auto MadeOnFarSide(Make make) const -> decltype(make()) {
        std::optional<decltype(make())> made;
        OnFarSide([&] { made.emplace(make()); });
        return std::move(*made);
    }

    /// Gives both sides their IPv6 address on the link as well, ready at once.
    void AddIpv6() const;

    /// Gives the near side one more address ("198.51.100.7", "2001:db8::7"), as a new interface gives the machine.
    void AddOwnAddress(std::string_view address) const;

private:
    OwnNetwork() = default;
    /// Builds the link and both sides' addresses; empty once it stands, else why not.
    std::string Build();

    int m_Near = -1;  // the namespaces, held open
    int m_Far = -1;
};
