#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps an error that comes again and again, such as one of a script that runs every frame, from flooding the log.
/// The first of a kind is written whole; the same text within the next ten seconds is only counted, and the count is
/// then written on one line with the error's first line. An error that has not come for ten seconds is new again.
/// Times are in seconds on a steady clock.
class RepeatedErrors {
public:
    static constexpr double kWindowSeconds = 10;
    static constexpr size_t kMostKinds = 256;  // past that, errors are written as they come

    /// Whether to write the error; false when it is counted instead.
    bool ShouldWrite(std::string_view error, double now);
    /// The count lines of the kinds whose ten seconds are over.
    std::vector<std::string> TakeDueCounts(double now);
    /// The count lines of every kind, as the log ends.
    std::vector<std::string> TakeAllCounts(double now);

private:
    struct Kind {
        double windowStart;
        int repeats = 0;
    };

    static std::string CountLine(std::string_view error, const Kind& kind, double now);
    std::vector<std::string> TakeCounts(double now, bool isEnding);

    std::map<std::string, Kind, std::less<>> m_Kinds;
};

}  // namespace engine
