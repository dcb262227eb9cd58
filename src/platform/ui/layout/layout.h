#pragma once

#include "platform/ui/rect/rect_transform.h"

namespace engine {

/// A component that says how large its rectangle would like to be. A negative size leaves the answer to others.
class LayoutSource {
public:
    static constexpr float kUnset = -1;

    /// Comes before the sizes of that axis are read, after the children's. Widths are final before axis 1.
    virtual void MeasureLayout(int /*axis*/) {}
    virtual float GetMinSize(int /*axis*/) { return 0; }
    virtual float GetPreferredSize(int axis) = 0;
    /// Its weight when spare room is shared out.
    virtual float GetFlexibleSize(int /*axis*/) { return kUnset; }
    /// Among the sources on one object the highest priority wins, and then the largest size.
    virtual int GetLayoutPriority() const { return 0; }
    /// Whether the group above leaves the rectangle alone.
    virtual bool IgnoresLayout() const { return false; }

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own rectangle (a fitter) or places its children (a group).
class LayoutController {
public:
    virtual void ApplyLayout(int axis) = 0;
    virtual bool PlacesChildren() const { return false; }

protected:
    ~LayoutController() = default;
};

/// The layout pass. It measures widths (children first) and applies them (parents first, fitters before groups), and
/// then does both for heights.
namespace Layout {

/// Schedules the pass for the rectangle, starting at the outermost group that it affects.
void MarkForRebuild(RectTransform& rect);
/// Runs the pass for the rectangle and the groups below it now.
void RebuildNow(RectTransform& rect);
/// Runs the scheduled passes; the canvas update calls it.
void RebuildMarked();

/// What the rectangle's sources say together. Up to date at any time.
float GetMinSize(RectTransform& rect, int axis);
float GetPreferredSize(RectTransform& rect, int axis);
float GetFlexibleSize(RectTransform& rect, int axis);

bool HasGroup(const GameObject& object);
/// The children that a group places: active, and not ignoring layout.
std::vector<Ref<RectTransform>> GetPlacedChildren(const RectTransform& rect);

}  // namespace Layout

}  // namespace engine
