#include "launch/download/link_meter.h"

#include <algorithm>
#include <limits>

#include "platform/base/single.h"
#include "platform/os/clocks.h"

using namespace engine;

namespace KavoGame::Network {
namespace {

/// What every transfer of this run has brought, and when the last of its bytes came.
std::uint64_t linkBytes = 0;
double linkLastByte = -std::numeric_limits<double>::infinity();
const ClassState kClassState(linkBytes, linkLastByte);

}  // namespace

LinkMeter::LinkMeter(std::int64_t leastRate, double window)
    : m_LeastRate(leastRate), m_Window(window), m_LastJudged(Clocks::RealSeconds()) {
    BeginCounts(m_LastJudged);
}

std::uint64_t LinkMeter::LinkBytes() {
    return linkBytes;
}

void LinkMeter::BeginCounts(double now) {
    m_QuietSince = now;
    m_WindowStart = now;
    m_LinkBytesAtWindowStart = linkBytes;
}

void LinkMeter::Count(size_t received) {
    if (received <= m_Counted) return;
    linkBytes += received - m_Counted;
    linkLastByte = Clocks::RealSeconds();
    m_Counted = received;
}

LinkMeter::Verdict LinkMeter::Judge(size_t received) {
    const double now = Clocks::RealSeconds();
    // So long between two frames, the whole program was held (in the background, or busy), not the link.
    if (now - std::exchange(m_LastJudged, now) > kSilenceSeconds) BeginCounts(now);
    Count(received);
    if (now - std::max(m_QuietSince, linkLastByte) > kSilenceSeconds) return Verdict::Silent;

    if (m_LeastRate <= 0 || m_Window <= 0) return Verdict::Holds;
    const double elapsed = now - m_WindowStart;
    if (elapsed < m_Window) return Verdict::Holds;
    m_LastRate = static_cast<double>(linkBytes - m_LinkBytesAtWindowStart) / elapsed;
    m_WindowStart = now;
    m_LinkBytesAtWindowStart = linkBytes;
    if (m_LastRate < static_cast<double>(m_LeastRate)) return Verdict::Trickling;
    m_HasHeldAWindow = true;
    return Verdict::Holds;
}

}  // namespace KavoGame::Network
