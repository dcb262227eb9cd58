#pragma once

#include "platform/ui/events/raycaster.h"

namespace engine {

/// Lets pointers hit the graphics of the canvas on its object. A nested canvas needs its own.
class GraphicRaycaster : public Raycaster {
private:
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) override;
};

}  // namespace engine
