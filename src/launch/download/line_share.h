#pragma once

#include <cstddef>
#include <cstdint>

namespace KavoGame::Network {

/// How many transfers may share the line at once, so that each brings twice the floor rate: transfers that starve
/// each other fall into their retransmission backoff, where no rule can tell a starved transfer from a stalled one.
/// It begins with one, and after each span in which transfers ran it follows what the line brought: ten bundles go
/// side by side at loopback's speed, a 16 kbit/s line carries one at a time. Seconds of the machine's monotonic clock
/// count, and a span counts only while transfers run. Main thread only.
class LineShare {
public:
    static constexpr double kSpanSeconds = 3;
    /// Each transfer should get twice the floor, so that the line's ups and downs leave each above it.
    static constexpr double kShareOfTheFloor = 2;

    /// `leastRate` is the floor in bytes a second; 0 sets none, and `most` may run at once from the start.
    LineShare(std::int64_t leastRate, size_t most);

    /// Call it once a frame with the number of transfers that run.
    void Judge(size_t running);
    size_t Allowed() const { return m_Allowed; }
    /// In bytes a second, over the last span judged.
    double LastRate() const { return m_LastRate; }

private:
    void BeginSpan();

    std::int64_t m_LeastRate;
    size_t m_Most;
    size_t m_Allowed;
    double m_LastLooked;
    double m_BusySeconds = 0;
    std::uint64_t m_BytesAtSpanStart = 0;
    double m_LastRate = 0;
};

}  // namespace KavoGame::Network
