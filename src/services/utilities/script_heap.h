#pragma once

#include <cstdint>

/// The memory of the game's Lua state. Without one it is empty.
namespace ScriptHeap {

std::int64_t Bytes();
void Collect();

}  // namespace ScriptHeap
