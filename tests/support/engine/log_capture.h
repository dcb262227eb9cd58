#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"

/// Records the log while it lives.
class LogCapture {
public:
    LogCapture();

    /// How many messages of any level contain `part`.
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }

    /// Marks the errors that contain `part` as expected, and returns how many new ones there were.
    int TakeErrors(std::string_view part);
    std::vector<std::string> UnexpectedErrors() const;

private:
    struct Entry {
        std::string message;
        bool isUnexpectedError;
    };

    mutable std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
    engine::LogListener m_Listener;
};
