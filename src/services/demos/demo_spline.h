#pragma once

#include "services/curves/catmull_rom_spline.h"

/// A control point with whole coordinates from -50 to 49; z is 0 unless `hasDepth`.
Kurvz::CatmullRomSpline::Point RandomControlPoint(bool hasDepth);

/// A spline through ten of them.
Kurvz::CatmullRomSpline RandomSpline(bool hasDepth);
