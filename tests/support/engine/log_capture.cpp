#include "support/engine/log_capture.h"

#include <algorithm>

#include "platform/base/strings.h"

LogCapture::LogCapture()
    : m_Listener([this](engine::LogLevel level, std::string_view message) {
          const std::lock_guard lock(m_Mutex);
          m_Entries.push_back({std::string(message), level == engine::LogLevel::Error});
      }) {}

int LogCapture::Count(std::string_view part) const {
    const std::lock_guard lock(m_Mutex);
    const auto matches = [part](const Entry& entry) { return engine::Contains(entry.message, part); };
    return static_cast<int>(std::ranges::count_if(m_Entries, matches));
}

int LogCapture::TakeErrors(std::string_view part) {
    const std::lock_guard lock(m_Mutex);
    int count = 0;
    for (Entry& entry : m_Entries) {
        if (!entry.isUnexpectedError || !engine::Contains(entry.message, part)) continue;
        entry.isUnexpectedError = false;
        ++count;
    }
    return count;
}

std::vector<std::string> LogCapture::UnexpectedErrors() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> errors;
    for (const Entry& entry : m_Entries) {
        if (entry.isUnexpectedError) errors.push_back(entry.message);
    }
    return errors;
}
