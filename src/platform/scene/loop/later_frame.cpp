#include "platform/scene/loop/later_frame.h"

#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace engine {

void InvokeInLaterFrame(Component& owner, const std::string& name, const std::function<void()>& action) {
    const int frame = Time::GetFrameCount();
    owner.Invoke(name, 0, [&owner, name, frame, action] {
        // Asked for among this frame's delayed calls: a call added now waits for the next frame's.
        if (Time::GetFrameCount() == frame) return InvokeInLaterFrame(owner, name, action);
        action();
    });
}

}  // namespace engine
