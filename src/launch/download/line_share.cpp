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
    const auto spanBytes = static_cast<double>(LinkMeter::LinkBytes() - m_BytesAtSpanStart);
    // A line that brings in part of a span what the most at once need for a whole one carries them all: a fast line
    // need not wait out spans of one, two and three at a time, and no line that shares less ever gets so far.
    const double bytesForTheMost =
        kShareOfTheFloor * static_cast<double>(m_LeastRate) * static_cast<double>(m_Most) * kSpanSeconds;
    const bool carriesTheMost = spanBytes >= bytesForTheMost;
    if (m_BusySeconds < kSpanSeconds && !carriesTheMost) return;
    m_LastRate = spanBytes / std::max(m_BusySeconds, kShortestSpanSeconds);
    const double shares = std::floor(m_LastRate / (kShareOfTheFloor * static_cast<double>(m_LeastRate)));
    const size_t fitting = std::clamp<size_t>(static_cast<size_t>(std::max(shares, 0.0)), 1, m_Most);
    // A span may catch bytes that the line held back before it, so more are let in one at a time.
    m_Allowed = carriesTheMost ? m_Most : std::min(fitting, m_Allowed + 1);
    BeginSpan();
}

}  // namespace KavoGame::Network
