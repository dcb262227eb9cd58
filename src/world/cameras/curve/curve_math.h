#pragma once

#include <span>

#include "platform/scene/common.h"

/// Points on the curves that camera paths are made of. `t` is clamped to 0..1.
namespace CurveMath {

Vector3 Quadratic(Vector3 p0, Vector3 p1, Vector3 p2, float t);
/// The result is raised to `minHeight`.
Vector3 Cubic(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float minHeight = -Mathf::kInfinity);

/// Along cubic segments that share their end points. These two throw for fewer than four points.
Vector3 CubicChain(std::span<const Vector3> points, float t);
/// From the second point to the last but one, through all between.
Vector3 CatmullRomChain(std::span<const Vector3> points, float t);

}  // namespace CurveMath
