#pragma once

#include <functional>
#include <string>

/// A network namespace that a test makes for itself: it holds only a loopback interface, with 127.0.0.1 and a public
/// address from the range kept for documentation, so that a server there looks to a client like one on the internet.
/// Nothing sent inside it can leave the machine. Making one needs the right to (root's, as in CI).
class OwnNetwork {
public:
    static constexpr const char* kPublicAddress = "192.0.2.1";

    /// Runs `body` on a thread of its own inside a new such network, and waits for it; servers that it starts and
    /// programs that it runs live there too. Gives why none could be made, or an empty text once `body` has run.
    static std::string Run(const std::function<void()>& body);
};
