#pragma once

#include "platform/scene/component_type.h"
#include "platform/ui/events/event_data.h"

namespace engine {

/// Finds objects under a screen point for the event system, while it is enabled.
class Raycaster : public Component {
public:
    /// The hits of all raycasters, the one in front first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

protected:
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) = 0;

private:
    void OnEnabled() final;
    void OnDisabled() final;
};

}  // namespace engine
