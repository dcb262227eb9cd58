#pragma once

#include <cstdint>

namespace engine {

/// How much memory this process uses now.
struct ProcessMemory {
    static ProcessMemory Measure();

    std::int64_t reservedBytes = 0;  // its data and stacks
    std::int64_t residentBytes = 0;
};

}  // namespace engine
