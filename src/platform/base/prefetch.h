#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// The unit in which memory reaches the processor.
inline constexpr std::size_t kCacheLine = 64;

/// Asks for the cache lines from `start` up to `end` ahead of their use, when a walk goes through objects that lie
/// apart in memory.
inline void PrefetchBytes(const void* start, const void* end) {
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) - 1;
    for (std::uintptr_t line = reinterpret_cast<std::uintptr_t>(start) & ~(kCacheLine - 1); line <= last;
         line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace engine
