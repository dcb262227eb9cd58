#pragma once

#include "platform/ui/canvas/canvas_element.h"
#include "platform/ui/events/raycast_filter.h"

namespace engine {

/// Shows the graphics below it only where the graphic on its own object has pixels. Masks nest up to eight deep, and
/// end at a canvas that overrides sorting.
class Mask : public CanvasElement, public RaycastFilter {
public:
    static void Describe(Fields<Mask>& fields);

    bool GetShowMaskGraphic() const { return m_ShowsGraphic; }
    void SetShowMaskGraphic(bool shows);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) override;
    void OnFieldsChanged() override;

private:
    bool m_ShowsGraphic = true;
};

}  // namespace engine
