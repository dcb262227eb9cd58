#pragma once

#include <cstdint>

/// The server's clocks, kept as differences from the device's. Times are milliseconds since 1970-01-01; a local time is
/// the wall clock read as if it were UTC. Before the first `Init` they are the device's own.
class ServerTime {
public:
    static void Init(double serverUtc, double serverLocal);
    static std::uint64_t GetCurTime();
    static std::uint64_t GetCurLocalTime();
};
