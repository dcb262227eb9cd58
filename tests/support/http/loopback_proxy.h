#pragma once

#include <memory>
#include <string>
#include <vector>

/// A forward proxy on a free port of 127.0.0.1, for as long as it lives, as `http_proxy` names one: it passes each
/// plain request on to the host that its address names, tunnels a CONNECT, and keeps what it was asked for. One
/// thread a connection; each ends with either side, or with the proxy.
class LoopbackProxy {
public:
    LoopbackProxy();
    ~LoopbackProxy();
    LoopbackProxy(const LoopbackProxy&) = delete;
    LoopbackProxy& operator=(const LoopbackProxy&) = delete;

    /// "http://127.0.0.1:PORT".
    std::string Url() const;
    /// What each request asked for, in order: "http://HOST:PORT/PATH", or "HOST:PORT" for a tunnel.
    std::vector<std::string> Targets() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
