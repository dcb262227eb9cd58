/*
 * Keeps a list of timed calls and runs those whose time has come. Cancelling only clears a call's
 * owner, and `RunDue` walks a snapshot and erases ownerless calls at its end, so an action may add
 * or cancel calls while it runs.
 */
#include "platform/scene/loop/delayed_calls.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace engine {

void DelayedCalls::Add(Component& owner, std::string name, float delay, float interval, std::function<void()> action) {
    const double due = Time::GetPreciseTime() + (delay > 0 ? delay : 0);
    m_Calls.push_back(std::make_shared<Call>(Call{owner, std::move(name), due, interval, std::move(action)}));
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (const auto& call : m_Calls) {
        if (call->Matches(owner, name)) call->owner = nullptr;
    }
}

bool DelayedCalls::Has(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(m_Calls, [&](const auto& call) { return call->Matches(owner, name); });
}

void DelayedCalls::RunDue() {
    const double now = Time::GetPreciseTime();
    std::vector<std::shared_ptr<Call>> due;
    std::ranges::copy_if(m_Calls, std::back_inserter(due), [now](const auto& call) { return call->due <= now; });
    std::ranges::stable_sort(due, {}, &Call::due);

    for (const auto& call : due) {
        // An earlier action in this pass may have cancelled this call or destroyed its owner.
        if (!call->owner) continue;
        if (call->interval > 0) {
            // Due at 10 with an interval of 0.5, a call reached at 12 is next due at max(10.5, 12)
            // = 12: it runs once now and again in the next pass.
            call->due = std::max(call->due + call->interval, now);  // a long frame leaves no backlog
        } else {
            call->owner = nullptr;
        }
        RunGuarded(call->name, call->action);
    }
    std::erase_if(m_Calls, [](const auto& call) { return !call->owner; });
}

}  // namespace engine
