#pragma once

/// Fitting a camera that was framed for one shape of screen to another.
namespace ScreenFit {

inline constexpr float kDesignWidth = 1334;
inline constexpr float kDesignHeight = 750;

/// The design's aspect over the screen's, whichever way the screen is held: above 1 on a narrower screen.
float DesignOverScreen(float designWidth, float designHeight);
/// The field of view that shows `rate` times as much.
float WidenFov(float degrees, float rate);

}  // namespace ScreenFit
