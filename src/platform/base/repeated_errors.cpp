#include "platform/base/repeated_errors.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"

namespace engine {

bool RepeatedErrors::ShouldWrite(std::string_view error, double now) {
    const auto kind = m_Kinds.find(error);
    if (kind != m_Kinds.end()) {
        ++kind->second.repeats;
        return false;
    }
    if (m_Kinds.size() < kMostKinds) m_Kinds.emplace(std::string(error), Kind{now});
    return true;
}

std::vector<std::string> RepeatedErrors::TakeDueCounts(double now) {
    return TakeCounts(now, false);
}

std::vector<std::string> RepeatedErrors::TakeAllCounts(double now) {
    return TakeCounts(now, true);
}

std::vector<std::string> RepeatedErrors::TakeCounts(double now, bool isEnding) {
    std::vector<std::string> lines;
    for (auto kind = m_Kinds.begin(); kind != m_Kinds.end();) {
        Kind& counted = kind->second;
        const bool isDue = now - counted.windowStart >= kWindowSeconds;
        if (counted.repeats > 0 && (isDue || isEnding)) lines.push_back(CountLine(kind->first, counted, now));
        // A kind that came again is counted on for another window; a quiet one is forgotten.
        if (isDue && counted.repeats > 0) {
            counted = Kind{now};
        } else if (isDue || isEnding) {
            kind = m_Kinds.erase(kind);
            continue;
        }
        ++kind;
    }
    return lines;
}

std::string RepeatedErrors::CountLine(std::string_view error, const Kind& kind, double now) {
    const std::string_view firstLine = error.substr(0, error.find('\n'));
    const long seconds = std::max(1L, std::lround(now - kind.windowStart));
    return Format("{0} … {1} {2} more in the last {3} s", firstLine, kind.repeats, kind.repeats == 1 ? "time" : "times",
                  seconds);
}

}  // namespace engine
