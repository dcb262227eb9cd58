#pragma once

#include <limits>

namespace KavoGame::Network {

/// A moment on the machine's monotonic clock by which a step must be over, whatever the game's time scale or frame
/// rate does. A default one never passes.
class Deadline {
public:
    Deadline() = default;
    /// From now; 0 or less sets none.
    static Deadline In(double seconds);

    bool IsSet() const { return m_At < kNever; }
    bool HasPassed() const;
    /// Infinite for none.
    double SecondsLeft() const;
    /// As it was given.
    double Length() const { return m_Length; }

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    double m_At = kNever;
    double m_Length = 0;
};

}  // namespace KavoGame::Network
