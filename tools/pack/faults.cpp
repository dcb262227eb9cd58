/*
 * Keeps fault texts in the order they first came, using the set to drop repeats, until
 * `ThrowIfAny` joins them into one error.
 */
#include "pack/faults.h"

#include "platform/base/error.h"
#include "platform/base/strings.h"

using namespace engine;

namespace pack {

void Faults::Add(const std::string& fault) {
    if (m_Known.insert(fault).second) m_Lines.push_back(fault);
}

void Faults::Add(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) Add(fault);
}

void Faults::ThrowIfAny() const {
    if (m_Lines.empty()) return;
    if (m_Lines.size() <= kMostShown) throw ContentError(Join(m_Lines, "\n"));
    const std::vector<std::string> shown(m_Lines.begin(), m_Lines.begin() + kMostShown);
    const size_t more = m_Lines.size() - kMostShown;
    // With 21 faults, 20 are shown and the last line reads "... and 1 more fault".
    throw ContentError("{0}\n... and {1} more {2}", Join(shown, "\n"), more, more == 1 ? "fault" : "faults");
}

}  // namespace pack
