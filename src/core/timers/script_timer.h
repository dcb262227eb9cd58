#pragma once

#include <set>

#include "core/game_module.h"
#include "platform/base/single.h"
#include "platform/script/callback.h"

/// Counts logic frames, and tells the scripts when a frame that they asked for has come.
class ScriptTimer : public GameModule {
public:
    /// The time point, and whether it is the scalable timer's.
    using OnTime = engine::Action<double, bool>;

    /// One callback serves both timers.
    static void RegisterOnTimeCallback(OnTime call_back) { _ontime_callback = std::move(call_back); }

    std::uint64_t Register(std::uint64_t time_point);
    /// Reports and removes every point up to `now`.
    void OnUpdate(std::uint64_t now);
    using GameModule::OnUpdate;
    /// Drops the pending points; the frames count on.
    void Reset() { _time_points.clear(); }

protected:
    explicit ScriptTimer(bool scalable) : _scalable(scalable) {}

    /// Begins a logic frame at every third fixed step.
    void Step(std::uint64_t fixedStep, int& logicFrame);

private:
    static constexpr std::uint64_t INTERVAL = 3;

    static OnTime _ontime_callback;
    static const engine::ClassState kState;

    std::set<std::uint64_t> _time_points;
    bool _scalable;
    std::uint64_t PrevFrame = 0;  // the fixed step at which this logic frame began
};

/// Runs on real time.
class NormalScriptTimer : public ScriptTimer {
public:
    NormalScriptTimer() : ScriptTimer(false) {}

    int GetLogicFrame() const { return LogicFrame; }
    void OnUnscaledFixedUpdate(std::uint64_t frame) override { Step(frame, LogicFrame); }

private:
    int LogicFrame = 0;
};

/// Slows down, speeds up and stops with the time scale.
class ScalableScriptTimer : public ScriptTimer {
public:
    ScalableScriptTimer() : ScriptTimer(true) {}

    int GetBattleLogicFrame() const { return BattleLogicFrame; }
    void OnScaledFixedUpdate(std::uint64_t frame) override { Step(frame, BattleLogicFrame); }

private:
    int BattleLogicFrame = 0;
};
