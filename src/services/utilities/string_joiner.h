#pragma once

#include <string>
#include <string_view>

#include "platform/base/format.h"

/// A text builder whose operations change it in place and chain. Positions count UTF-16 units.
class StringJoiner {
public:
    StringJoiner(std::string_view text = {}) : Builder(text) {}

    /// Appends, and returns this same joiner.
    StringJoiner& operator+(const engine::FormatArg& value);

    StringJoiner& Replace(char from, char to) { return Replace({&from, 1}, {&to, 1}); }
    StringJoiner& Replace(std::string_view from, std::string_view to);
    /// Within a range, which must lie inside the text.
    StringJoiner& Replace(char from, char to, int start, int count) {
        return Replace({&from, 1}, {&to, 1}, start, count);
    }
    StringJoiner& Replace(std::string_view from, std::string_view to, int start, int count);

    StringJoiner ToLower() const;
    int Length() const;
    const std::string& ToString() const { return Builder; }

private:
    std::string Builder;
};
