#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps an error that comes again and again, such as one of a script that runs every frame, from flooding the log.
/// An error's kind is the script line it comes from, as its trace names it, or else its first line; so an error whose
/// text changes from one time to the next, such as one that names a table's address or a count, is one kind. The
/// first of a kind is written whole; the same kind within the next ten seconds is only counted, and the count is
/// written on one line with the first one's first line once those ten seconds are over. A kind that has not come for
/// ten seconds is new again. Past so many kinds, the one that has been quiet longest makes room for a new one.
/// Times are in seconds on a steady clock.
class RepeatedErrors {
public:
    static constexpr double kWindowSeconds = 10;
    static constexpr size_t kMostKinds = 256;

    /// "Main.lua:4 < Main.lua:9", the script lines of the error's trace, or else the error's first line.
    static std::string KindOf(std::string_view error);

    /// Whether to write the error whole; false when it is counted instead.
    bool ShouldWrite(std::string_view error, double now);
    /// The same for a message of a kind that the caller names; its count line begins with `lead`.
    bool ShouldWrite(std::string_view kind, std::string_view lead, double now);
    /// The count lines of the kinds whose ten seconds are over, and of those that made room for others.
    std::vector<std::string> TakeDueCounts(double now);
    /// The count lines of every kind, as the log ends.
    std::vector<std::string> TakeAllCounts(double now);

private:
    struct Kind {
        std::string lead;  // what the count line begins with
        double windowStart;
        double lastSeen;
        int repeats = 0;
    };

    static std::string CountLine(const Kind& kind, double now);
    /// Forgets the kind that has been quiet longest; its count, if it has one, is written with the next due counts.
    void MakeRoom();

    std::map<std::string, Kind, std::less<>> m_Kinds;
    std::vector<std::string> m_Untaken;  // count lines of kinds that were forgotten or begun anew
};

}  // namespace engine
