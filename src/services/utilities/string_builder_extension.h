#pragma once

#include <string>

/// Operations on a growable text buffer.
class StringBuilderExtension {
public:
    /// Empties the buffer and gives its storage back, which emptying alone would keep.
    static void Clear(std::string& buffer) { std::string().swap(buffer); }
};
