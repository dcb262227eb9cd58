#pragma once

#include "platform/base/signal.h"
#include "platform/input/gestures/ui_probe.h"
#include "platform/ui/events/events.h"
#include "platform/ui/events/raycaster.h"

namespace engine {

class PointerTracker;
struct Touch;

/// Turns touches, the mouse and keys into UI events, and keeps the selection. Of several, the first enabled one works.
class EventSystem : public Component, private UiProbe {
public:
    static void Describe(Fields<EventSystem>& fields);

    /// None while none is enabled.
    static Ref<EventSystem> Current();

    Ref<GameObject> GetSelectedGameObject() const { return m_Selected; }
    /// Sends the deselect and select events. Ignored from inside those.
    void SetSelectedGameObject(Ref<GameObject> object);

    /// Everything at the point, the one in front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const { return Raycaster::RaycastAll(screenPoint); }
    /// Whether the mouse or any touch of this frame is over something that a raycaster hits.
    bool IsPointerOverGameObject() const;
    /// The same for one touch.
    bool IsPointerOverGameObject(int pointerId) const;

    /// How far a press moves before it is a drag.
    int pixelDragThreshold = 10;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::optional<Hit> FirstHitAt(Vector2 point) override;
    Ref<GameObject> SelectedObject() override;

    /// At most once a frame.
    void Process();
    void ProcessKeys();
    void ProcessMouse();
    void ProcessTouch(const Touch& touch);
    std::shared_ptr<PointerTracker> TrackerOf(int pointerId);

    Ref<GameObject> m_Selected;
    bool m_IsSelecting = false;
    int m_ProcessedFrame = -1;
    std::map<int, std::shared_ptr<PointerTracker>> m_Pointers;
    ScopedConnection m_Step;
};

}  // namespace engine
