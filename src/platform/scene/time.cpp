/*
 * Holds the game, unscaled and fixed clocks in one shared state, which the frame loop advances and
 * all getters read. BeginFrame comes once per frame, then NextFixedStep is called until it returns
 * false; in between, GetTime and GetDeltaTime answer with the fixed clock. Times add up in double
 * and are narrowed to float only when read.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/os/clocks.h"

namespace engine::Time {
namespace {

constexpr float kLargestTimeScale = 100;
constexpr float kShortestFixedStep = 0.0001F;

struct FrameClocks {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02F;
    float maximumDelta = 1.0F / 3;
    float scale = 1;
    int frameCount = 0;
    bool isInFixedStep = false;
};

FrameClocks clocks;
const ClassState kClockState(clocks);

}  // namespace

float GetTime() {
    return static_cast<float>(clocks.isInFixedStep ? clocks.fixedTime : clocks.time);
}

float GetUnscaledTime() {
    return static_cast<float>(clocks.unscaledTime);
}

double GetPreciseTime() {
    return clocks.time;
}

double GetPreciseUnscaledTime() {
    return clocks.unscaledTime;
}

float GetDeltaTime() {
    return clocks.isInFixedStep ? clocks.fixedDelta : clocks.delta;
}

float GetUnscaledDeltaTime() {
    return clocks.unscaledDelta;
}

float GetFixedTime() {
    return static_cast<float>(clocks.fixedTime);
}

float GetFixedDeltaTime() {
    return clocks.fixedDelta;
}

void SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is refused too; SetTimeScale and
    // SetMaximumDeltaTime do the same.
    if (!(seconds >= kShortestFixedStep)) throw Error("a fixed step of {0} s is too short", seconds);
    clocks.fixedDelta = seconds;
}

float GetRealtimeSinceStartup() {
    return static_cast<float>(Clocks::RealSeconds());
}

int GetFrameCount() {
    return clocks.frameCount;
}

float GetTimeScale() {
    return clocks.scale;
}

void SetTimeScale(float scale) {
    if (!(scale >= 0 && scale <= kLargestTimeScale)) {
        throw Error("time scale {0} is not within 0 to {1}", scale, kLargestTimeScale);
    }
    clocks.scale = scale;
}

void SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0)) throw Error("the longest frame cannot be {0} s", seconds);
    clocks.maximumDelta = seconds;
}

void BeginFrame(double elapsedSeconds) {
    ++clocks.frameCount;
    clocks.unscaledDelta = static_cast<float>(elapsedSeconds);
    // The limit comes before the scale: with the defaults and a scale of 2, a frame of 0.5 s
    // advances game time by 1/3 * 2, about 0.67 s, and unscaled time by the full 0.5 s.
    clocks.delta = std::min(clocks.unscaledDelta, clocks.maximumDelta) * clocks.scale;
    clocks.unscaledTime += clocks.unscaledDelta;
    clocks.time += clocks.delta;
}

bool NextFixedStep() {
    // With game time at 0.05 and steps of 0.02, steps run at 0.02 and 0.04; the next would be at
    // 0.06, so the call returns false and the remaining 0.01 counts towards the next frame. That
    // false also switches GetTime back to the frame's clock.
    clocks.isInFixedStep = clocks.fixedTime + clocks.fixedDelta <= clocks.time;
    if (clocks.isInFixedStep) clocks.fixedTime += clocks.fixedDelta;
    return clocks.isInFixedStep;
}

}  // namespace engine::Time
