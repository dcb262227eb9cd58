#pragma once

#include <cstddef>

namespace engine {

/// Asks for the cache lines of `object` ahead of its use, when a walk goes through objects that lie apart in memory.
/// None asks for nothing.
template <class T>
void Prefetch(const T* object) {
    constexpr std::size_t kLine = 64;
    const char* start = reinterpret_cast<const char*>(object);
    if (!start) return;
    for (std::size_t offset = 0; offset < sizeof(T); offset += kLine) __builtin_prefetch(start + offset);
}

}  // namespace engine
