#pragma once

#include <cstdint>

#include "platform/base/math/vector3.h"

/// Random numbers for play and effects, on the main thread. Never for keys or secrets.
namespace engine::Random {

void Seed(std::uint32_t seed);
/// 0 to 1, both included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` excluded; `min` when the two are equal.
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace engine::Random
