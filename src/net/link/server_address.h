#pragma once

#include <string>
#include <vector>

/// Where a server listens.
struct ServerAddress {
    /// Reads "host:port" texts, in random order so that clients spread over the servers. A malformed one is logged and
    /// left out.
    static std::vector<ServerAddress> Shuffled(std::vector<std::string> urls);

    std::string host;
    int port = 0;
};
