#pragma once

#include <cstddef>
#include <cstdint>

namespace KavoGame::Network {

/// Judges one try of a transfer by what the link brings. All transfers that run at once share the link, and a slow but
/// steady one gives each of them only its share: ten bundles over 64 kbit/s get some 800 bytes a second each, and the
/// queue of a slow line may leave one without a byte for seconds while the others move. So the try fails once the
/// link as a whole has brought no byte for 10 s, or a whole window has brought it less than the floor rate. Both count
/// seconds of the machine's monotonic clock, whatever the game's time scale or frame rate. Main thread only.
class LinkMeter {
public:
    enum class Verdict { Holds, Silent, Trickling };

    static constexpr double kSilenceSeconds = 10;

    /// The floor is `leastRate` bytes a second over `window` seconds; 0 for either sets none.
    LinkMeter(std::int64_t leastRate, double window);

    /// Adds what the try has received since the last call to what the link has brought, and judges. Call it once a
    /// frame with all that the try has received.
    Verdict Judge(size_t received);
    /// Adds to what the link has brought without judging: for the bytes of a try that ended between two calls.
    void Count(size_t received);
    /// What every transfer of this run has brought so far, in bytes.
    static std::uint64_t LinkBytes();

    /// What the link brought over the last window judged, in bytes a second.
    double LastRate() const { return m_LastRate; }
    /// A whole window of this try brought the floor: the try was moving before any trickle.
    bool HasHeldAWindow() const { return m_HasHeldAWindow; }

private:
    void BeginCounts(double now);

    std::int64_t m_LeastRate;
    double m_Window;
    double m_LastJudged;
    double m_QuietSince = 0;  // the latest of the try's start and its last pause
    double m_WindowStart = 0;
    std::uint64_t m_LinkBytesAtWindowStart = 0;
    size_t m_Counted = 0;
    double m_LastRate = 0;
    bool m_HasHeldAWindow = false;
};

}  // namespace KavoGame::Network
