#pragma once

#include <string>
#include <string_view>

/// A port that accepts no connection: one that a client made stays queued, where the test finds it. It listens on
/// one address of IPv4 or IPv6, or on all of them ("0.0.0.0", "::").
class SilentListener {
public:
    explicit SilentListener(std::string address = "127.0.0.1");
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

private:
    std::string m_Address;
    int m_Socket = -1;
    int m_Port = 0;
};
