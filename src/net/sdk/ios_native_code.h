#pragma once

#include <optional>
#include <string>

/// What only an iOS build can answer.
class IOSNativeCode {
public:
    static std::optional<std::string> GetBuildNumber() { return std::nullopt; }
};
