#pragma once

#include <set>
#include <string>
#include <vector>

namespace pack {

/// Collects faults, so that one run shows all of a kind, each once. A long list is cut short, since its first
/// lines show what to mend, and the rest would bury them.
class Faults {
public:
    void Add(const std::string& fault);
    void Add(const std::vector<std::string>& faults);
    /// Throws them as one `ContentError`, a line each.
    void ThrowIfAny() const;

private:
    static constexpr size_t kMostShown = 20;

    std::vector<std::string> m_Lines;
    std::set<std::string> m_Known;
};

}  // namespace pack
