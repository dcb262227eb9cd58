#pragma once

/// A name server's port 53 on every address of the side where it is made, for as long as it lives: it takes every
/// question and answers none, as a name server that has gone away behind a firewall does.
class SilentNameServer {
public:
    /// Name servers of /etc/resolv.conf's form that keep a lookup waiting far longer than a transfer may.
    static constexpr const char* kThreeSilentServers =
        "nameserver 192.0.2.1\nnameserver 192.0.2.1\nnameserver 192.0.2.1\noptions timeout:10 attempts:1\n";
    /// A name server where nothing listens: every question is refused at once, and every name is unknown.
    static constexpr const char* kRefusingServer = "nameserver 127.0.0.1\n";

    SilentNameServer();
    ~SilentNameServer();
    SilentNameServer(const SilentNameServer&) = delete;
    SilentNameServer& operator=(const SilentNameServer&) = delete;

    bool IsListening() const { return m_IsListening; }

private:
    int m_Socket = -1;
    bool m_IsListening = false;
};
