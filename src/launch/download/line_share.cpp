#include "launch/download/line_share.h"

#include <algorithm>
#include <cmath>

#include "launch/download/link_meter.h"
#include "platform/os/clocks.h"

using namespace engine;

namespace KavoGame::Network {

LineShare::LineShare(std::int64_t leastRate, size_t most)
    : m_LeastRate(leastRate),
      m_Most(std::max<size_t>(most, 1)),
      m_Allowed(leastRate > 0 ? 1 : m_Most),
      m_LastLooked(Clocks::RealSeconds()) {
    BeginSpan();
}

void LineShare::BeginSpan() {
    m_BusySeconds = 0;
    m_BytesAtSpanStart = LinkMeter::LinkBytes();
}

void LineShare::Judge(size_t running) {
    const double now = Clocks::RealSeconds();
    const double step = now - std::exchange(m_LastLooked, now);
    if (m_LeastRate <= 0) return;
    // So long between two frames, the whole program was held, not the line.
    if (step > LinkMeter::kSilenceSeconds) {
        BeginSpan();
        return;
    }
    if (running == 0) return;
    m_BusySeconds += step;
    if (m_BusySeconds < kSpanSeconds) return;
    m_LastRate = static_cast<double>(LinkMeter::LinkBytes() - m_BytesAtSpanStart) / m_BusySeconds;
    const double shares = std::floor(m_LastRate / (kShareOfTheFloor * static_cast<double>(m_LeastRate)));
    const size_t fitting = std::clamp<size_t>(static_cast<size_t>(std::max(shares, 0.0)), 1, m_Most);
    // A span may catch bytes that the line held back before it, so more are let in one at a time.
    m_Allowed = std::min(fitting, m_Allowed + 1);
    BeginSpan();
}

}  // namespace KavoGame::Network
