#pragma once

#include <string>
#include <string_view>

/// A port that accepts no connection: one that a client made stays queued, where the test finds it. It listens on
/// one address of IPv4 or IPv6, or on all of them ("0.0.0.0", "::").
class SilentListener {
public:
    /// A transparent one is also reached at any address that a route of this machine delivers to it, as a
    /// transparent proxy is: it may answer from an address that no interface holds.
    enum class Binding { Plain, Transparent };

    explicit SilentListener(std::string address = "127.0.0.1", Binding binding = Binding::Plain);
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return m_Port; }
    /// "http://ADDRESS:PORT" followed by `path`, an IPv6 address in brackets.
    std::string Url(std::string_view path) const;
    /// The same for another address that reaches it, such as one of this machine's when it listens on all.
    std::string UrlVia(std::string_view address, std::string_view path) const;
    /// Whether a connection has been made since the last call.
    bool WasReached() const;
    /// Connects to it from here by another address that reaches it, such as one of this machine's when it listens on
    /// all; whether the connection was taken.
    bool ConnectVia(std::string_view address) const;

private:
    std::string m_Address;
    int m_Socket = -1;
    int m_Port = 0;
};
