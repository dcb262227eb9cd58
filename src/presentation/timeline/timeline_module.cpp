/*
 * Runs the registered timeline callbacks on every second fixed step, and keeps one restore
 * function per kind and node. Removals asked for during a tick are queued until its loop ends.
 */
#include "presentation/timeline/timeline_module.h"

#include <algorithm>

#include "core/game_manager.h"

namespace {

constexpr size_t kUsualActions = 64;
constexpr size_t kUsualRemovals = 8;

}  // namespace

std::shared_ptr<TimelineModule> TimelineModule::Find() {
    const auto game = OrvoFramework::GameManager::GetInst();
    return game ? game->GetGameModule<TimelineModule>(ModuleName::Timeline) : nullptr;
}

TimelineModule::TimelineModule() {
    _actions.reserve(kUsualActions);
    _removeList.reserve(kUsualRemovals);
}

void TimelineModule::RegisterUpdate(const Tick& action) {
    if (action) _actions.push_back(action);
}

void TimelineModule::UnRegisterUpdate(const Tick& action) {
    if (!action) return;
    if (_isUpdating) {
        _removeList.push_back(action);
    } else {
        Remove(action);
    }
}

void TimelineModule::Remove(const Tick& action) {
    const auto entry = std::ranges::find(_actions, action);
    if (entry != _actions.end()) _actions.erase(entry);
}

void TimelineModule::OnScaledFixedUpdate(std::uint64_t frame) {
    // With PrevFrame 4, frame 5 is skipped and frame 6 ticks. PrevFrame moves by INTERVAL and not
    // to the frame, so after a jump the following calls tick until it has caught up.
    if (frame - PrevFrame < INTERVAL) return;
    PrevFrame += INTERVAL;

    _isUpdating = true;
    // The count is taken once, so callbacks added by a callback wait for the next tick.
    for (size_t i = 0, count = _actions.size(); i < count; ++i) {
        const Tick action = _actions[i];  // it may grow the list
        engine::RunGuarded("timeline tick", action);
    }
    _isUpdating = false;

    for (const Tick& action : _removeList) Remove(action);
    _removeList.clear();
}

void TimelineModule::StartMutexCmt(int nodeId, int kind, Restore restore) {
    CallMutexCmtAction(nodeId, kind);
    _mutexEvents[kind][nodeId] = std::move(restore);
}

void TimelineModule::CallMutexCmtAction(int nodeId, int kind) {
    // The entry leaves the map before its restore runs, so it cannot run twice.
    const auto owner = _mutexEvents[kind].extract(nodeId);
    if (owner && owner.mapped()) owner.mapped()();
}
