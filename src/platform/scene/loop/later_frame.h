#pragma once

#include <functional>
#include <string>

namespace engine {

class Component;

/// Calls `action` among the delayed calls of the first frame after this one, unless `owner` is destroyed first or the
/// call is cancelled by its name (`CancelInvoke`). An `Invoke` without a delay that is made before this frame's delayed
/// calls have run would run in this very frame.
void InvokeInLaterFrame(Component& owner, const std::string& name, const std::function<void()>& action);

}  // namespace engine
