#pragma once

#include <cstdint>

/// The frame clocks. Game time is scaled, and stands still within a frame.
namespace engine::Time {

float GetTime();
float GetUnscaledTime();
/// The same two without the rounding of a float, for deadlines.
double GetPreciseTime();
double GetPreciseUnscaledTime();
/// Inside a fixed step, the step's length.
float GetDeltaTime();
float GetUnscaledDeltaTime();
float GetFixedTime();
float GetFixedDeltaTime();
void SetFixedDeltaTime(float seconds);
/// Runs on within a frame.
float GetRealtimeSinceStartup();
int GetFrameCount();

float GetTimeScale();
/// Applies from the next frame. Throws outside 0 to 100.
void SetTimeScale(float scale);
/// A longer frame advances game time by only this much, so that a stall is not a leap. Unscaled time is not limited.
void SetMaximumDeltaTime(float seconds);

// For the frame loop.
void BeginFrame(double elapsedSeconds);
/// Begins the next fixed step if one is due; otherwise ends the frame's fixed steps and returns false.
bool NextFixedStep();

}  // namespace engine::Time
