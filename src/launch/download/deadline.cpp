/*
 * Fixes an end moment once, so later checks just compare the clock with it.
 */
#include "launch/download/deadline.h"

#include "platform/os/clocks.h"

using namespace engine;

namespace KavoGame::Network {

Deadline Deadline::In(double seconds) {
    Deadline deadline;
    if (seconds > 0) {
        deadline.m_At = Clocks::RealSeconds() + seconds;
        deadline.m_Length = seconds;
    }
    return deadline;
}

bool Deadline::HasPassed() const {
    return IsSet() && Clocks::RealSeconds() >= m_At;
}

double Deadline::SecondsLeft() const {
    // Goes below 0 once the moment has passed; it is not clamped.
    return IsSet() ? m_At - Clocks::RealSeconds() : kNever;
}

}  // namespace KavoGame::Network
