#include "platform/base/repeated_errors.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"

namespace engine {
namespace {

constexpr std::string_view kTraceHeading = "stack traceback:\n";
/// Lines of a trace that name no script line: native functions, and the client's own scripts that call the game's.
constexpr std::string_view kNotAPlace[] = {"[C]", "[builtin", "engine/", "(tail call)", "..."};
/// Enough of a trace to tell its callers apart, and a kind's name stays short.
constexpr size_t kMostPlacesOfAKind = 8;

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

/// "Main.lua:4" of "\tMain.lua:4: in function <Main.lua:3>", and of "\tMain.lua:4".
std::string_view PlaceOfTraceLine(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of('\t'), line.size()));
    return line.substr(0, line.find(": "));
}

}  // namespace

std::string RepeatedErrors::KindOf(std::string_view error) {
    const size_t trace = error.find(kTraceHeading);
    if (trace == std::string_view::npos) return std::string(FirstLine(error));
    // The script lines of the whole trace, not its first alone: an error that a helper raises at its caller's line
    // comes from each caller as a kind of its own.
    std::string places;
    size_t placesTaken = 0;
    std::string_view lines = error.substr(trace + kTraceHeading.size());
    while (!lines.empty() && placesTaken < kMostPlacesOfAKind) {
        const std::string_view place = PlaceOfTraceLine(FirstLine(lines));
        const bool isPlace = !place.empty() && std::ranges::none_of(kNotAPlace, [&](std::string_view notAPlace) {
            return place.starts_with(notAPlace);
        });
        if (isPlace) {
            if (placesTaken++ > 0) places += " < ";
            places += place;
        }
        const size_t next = lines.find('\n');
        lines = next == std::string_view::npos ? std::string_view() : lines.substr(next + 1);
    }
    return placesTaken > 0 ? places : std::string(FirstLine(error));
}

bool RepeatedErrors::ShouldWrite(std::string_view error, double now) {
    return ShouldWrite(KindOf(error), FirstLine(error), now);
}

bool RepeatedErrors::ShouldWrite(std::string_view kind, std::string_view lead, double now) {
    const auto known = m_Kinds.find(kind);
    if (known != m_Kinds.end()) {
        Kind& counted = known->second;
        if (now - counted.lastSeen < kWindowSeconds) {
            ++counted.repeats;
            counted.lastSeen = now;
            return false;
        }
        // Quiet for a window: new again.
        if (counted.repeats > 0) m_Untaken.push_back(CountLine(counted, counted.lastSeen));
        counted = Kind{std::string(lead), now, now};
        return true;
    }
    if (m_Kinds.size() >= kMostKinds) MakeRoom();
    m_Kinds.emplace(std::string(kind), Kind{std::string(lead), now, now});
    return true;
}

void RepeatedErrors::MakeRoom() {
    const auto quietest = std::ranges::min_element(
        m_Kinds, [](const auto& one, const auto& other) { return one.second.lastSeen < other.second.lastSeen; });
    if (quietest->second.repeats > 0) m_Untaken.push_back(CountLine(quietest->second, quietest->second.lastSeen));
    m_Kinds.erase(quietest);
}

std::vector<std::string> RepeatedErrors::TakeDueCounts(double now) {
    std::vector<std::string> lines = std::exchange(m_Untaken, {});
    for (auto kind = m_Kinds.begin(); kind != m_Kinds.end();) {
        Kind& counted = kind->second;
        if (now - counted.windowStart >= kWindowSeconds) {
            // A kind that came again is counted on for another window; a quiet one is forgotten.
            if (counted.repeats > 0) {
                lines.push_back(CountLine(counted, now));
                counted.windowStart = now;
                counted.repeats = 0;
            } else if (now - counted.lastSeen >= kWindowSeconds) {
                kind = m_Kinds.erase(kind);
                continue;
            }
        }
        ++kind;
    }
    return lines;
}

std::vector<std::string> RepeatedErrors::TakeAllCounts(double now) {
    std::vector<std::string> lines = std::exchange(m_Untaken, {});
    for (const auto& [name, kind] : m_Kinds) {
        if (kind.repeats > 0) lines.push_back(CountLine(kind, now));
    }
    m_Kinds.clear();
    return lines;
}

std::string RepeatedErrors::CountLine(const Kind& kind, double now) {
    const long seconds = std::max(1L, std::lround(now - kind.windowStart));
    return Format("{0} … {1} {2} more in the last {3} s", kind.lead, kind.repeats, kind.repeats == 1 ? "time" : "times",
                  seconds);
}

}  // namespace engine
