/*
 * Runs one hook through a subtree, testing each component again right before its call, since an
 * earlier hook may have deactivated it.
 */
#include "platform/ui/ui_component.h"

#include "platform/base/log.h"

namespace engine {

void NotifySubtree(const GameObject& object, void (UiComponent::*hook)()) {
    for (const GameObject* member : object.Subtree(Inactive::Skip)) {
        ForEachEnabled<UiComponent>(*member, [&](UiComponent& component) {
            if (component.IsActiveAndEnabled()) RunGuarded("UI notice", [&] { (component.*hook)(); });
        });
    }
}

}  // namespace engine
