#pragma once

#include <string>

/// A port on 127.0.0.1 that accepts no connection: one that a client made stays queued, where the test finds it.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return m_Port; }
    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(std::string_view path) const;
    /// Whether a connection has been made since the last call.
    bool WasReached() const;

private:
    int m_Socket;
    int m_Port = 0;
};
