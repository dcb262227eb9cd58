/*
 * Compares aspects and scales fields of view.
 */
#include "world/cameras/module/screen_fit.h"

#include <algorithm>

#include "platform/base/math/mathf.h"
#include "platform/render/screen.h"

using namespace engine;

float ScreenFit::DesignOverScreen(float designWidth, float designHeight) {
    if (designWidth <= 0 || designHeight <= 0) return 1;
    const Vector2 size = Screen::GetRect().Size();
    // Longer side over shorter: 1024 by 768 gives 1.333, so a 1334 by 750 design returns about
    // 1.334.
    const float screenAspect = std::max(size.x, size.y) / std::min(size.x, size.y);
    return designWidth / designHeight / screenAspect;
}

float ScreenFit::WidenFov(float degrees, float rate) {
    // The visible extent grows with the half angle's tangent, so 60 degrees at 1.334 becomes about
    // 75.2, not 80.
    return 2 * std::atan(std::tan(degrees / 2 * Mathf::kDeg2Rad) * rate) * Mathf::kRad2Deg;
}
