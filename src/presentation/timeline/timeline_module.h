#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/game_module.h"
#include "platform/script/callback.h"

/// Ticks the timelines 30 times a second of game time, and hands a scene node over between commands that cannot share
/// it.
class TimelineModule : public GameModule {
public:
    using Tick = engine::Action<>;
    using Restore = std::function<void()>;

    struct MutexType {
        static constexpr int Material = 1;
    };

    /// Fixed steps to a timeline frame.
    static constexpr std::uint64_t INTERVAL = 2;

    /// The game manager's; null before the start-up.
    static std::shared_ptr<TimelineModule> Find();

    TimelineModule();

    /// A change made during a tick counts from the next one.
    void RegisterUpdate(const Tick& action);
    void UnRegisterUpdate(const Tick& action);
    void OnScaledFixedUpdate(std::uint64_t frame) override;

    /// Undoes what the node's present owner changed, and makes the caller its owner.
    void StartMutexCmt(int nodeId, int kind, Restore restore);
    void StopMutexCmt(int nodeId, int kind) { CallMutexCmtAction(nodeId, kind); }

private:
    void Remove(const Tick& action);
    void CallMutexCmtAction(int nodeId, int kind);

    std::vector<Tick> _actions;
    std::vector<Tick> _removeList;
    bool _isUpdating = false;
    std::uint64_t PrevFrame = 0;
    std::map<int, std::map<int, Restore>> _mutexEvents;  // by kind, then by node
};
