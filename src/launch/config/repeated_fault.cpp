/*
 * `Add` counts and keeps the first line; `Report` adds the count only from two on.
 */
#include "launch/config/repeated_fault.h"

#include "platform/base/log.h"

void RepeatedFault::Add(std::string line) {
    if (m_Count++ == 0) m_FirstLine = std::move(line);
}

void RepeatedFault::Report() const {
    if (m_Count == 1) engine::Log::Error("{0}", m_FirstLine);
    if (m_Count > 1) engine::Log::Error("{0} ({1} times)", m_FirstLine, m_Count);
}
