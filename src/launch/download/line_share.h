#pragma once

#include <cstddef>
#include <cstdint>

namespace KavoGame::Network {

/// How many transfers may share the line at once, so that each brings the floor rate with room to spare: transfers
/// that starve each other fall into their retransmission backoff, where no rule can tell a starved transfer from a
/// stalled one. It begins with one, and after each span in which transfers ran it follows what the line brought, at
/// once when that is less and by one more at a time when it is more: ten bundles go side by side at loopback's speed,
/// a line of 16 to 64 kbit/s carries one at a time. Seconds of the machine's monotonic clock count, and a span counts
/// only while transfers run. Main thread only.
class LineShare {
public:
    static constexpr double kSpanSeconds = 3;
    /// Of a span that the most at once end early, so that its rate does not divide by a frame of no time.
    static constexpr double kShortestSpanSeconds = 0.01;
    /// Each transfer should get four times the floor: transfers that share a slow line do not share it evenly, and
    /// one of them may get a quarter of its share for half a minute.
    static constexpr double kShareOfTheFloor = 4;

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
