/*
 * Marks rectangles whose layout has changed and later rebuilds them, shallowest first. A rebuild
 * finishes axis 0 before axis 1, and on each axis measures from the children up, then applies from
 * the parent down. The marked rectangles and the count of running passes are shared state. That
 * count lets a size query inside a pass use the fresh measurements, while one made outside
 * measures first.
 */
#include "platform/ui/layout/layout.h"

#include <map>

#include "platform/base/scope_exit.h"
#include "platform/base/single.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas/canvas_update.h"

namespace engine {
namespace {

/// A pass resizes rectangles, which marks them again. Layouts that never settle go on in the next frame.
constexpr int kMostRounds = 8;

struct LayoutState {
    // Keyed by id, so marking a rectangle twice gives one rebuild.
    std::map<int, Ref<RectTransform>> marked;  // by instance id
    // A count rather than a flag, because a rebuild may be started inside another pass.
    int runningPasses = 0;
};

// Children go first because a group's size is built from theirs.
void Measure(RectTransform& rect, int axis) {
    if (Layout::HasGroup(rect.gameObject())) {
        for (const Ref<RectTransform>& child : Layout::GetPlacedChildren(rect)) {
            if (child) Measure(*child, axis);
        }
    }
    ForEachEnabled<LayoutSource>(rect.gameObject(), [&](LayoutSource& source) { source.MeasureLayout(axis); });
}

void Apply(RectTransform& rect, int axis) {
    // Fitters run before groups, so that a group places its children within the final size of its
    // own rectangle.
    for (const bool placesChildren : {false, true}) {
        ForEachEnabled<LayoutController>(rect.gameObject(), [&](LayoutController& controller) {
            if (controller.PlacesChildren() == placesChildren) controller.ApplyLayout(axis);
        });
    }
    if (!Layout::HasGroup(rect.gameObject())) return;
    for (const Ref<RectTransform>& child : Layout::GetPlacedChildren(rect)) {
        if (child) Apply(*child, axis);
    }
}

template <class Work>
void AsPass(Work work) {
    int& runningPasses = Single<LayoutState>().runningPasses;
    ++runningPasses;
    // Restores the count even if the work throws; otherwise later queries would skip measuring and
    // marked rebuilds would stop.
    const ScopeExit finish([&] { --runningPasses; });
    work();
}

/// Inside a pass everything has just been measured.
void MeasureUnlessInPass(RectTransform& rect, int axis) {
    if (Single<LayoutState>().runningPasses > 0) return;
    AsPass([&] {
        // Asking for heights measures widths first, but does not apply them.
        for (int earlier = 0; earlier <= Mathf::Clamp(axis, 0, 1); ++earlier) Measure(rect, earlier);
    });
}

float Combine(RectTransform& rect, int axis, float (LayoutSource::*read)(int)) {
    MeasureUnlessInPass(rect, axis);
    std::pair<int, float> best(std::numeric_limits<int>::min(), 0);
    ForEachEnabled<LayoutSource>(rect.gameObject(), [&](LayoutSource& source) {
        const float size = (source.*read)(axis);
        // Pairs compare by priority, then size: (0, 50), (1, 20) and (1, 30) give 30. Negative
        // sizes do not compete, and with no other answer the result is 0.
        if (size >= 0) best = std::max(best, {source.GetLayoutPriority(), size});
    });
    return best.second;
}

bool IgnoresLayout(const GameObject& object) {
    bool ignores = false;
    ForEachEnabled<LayoutSource>(object, [&](LayoutSource& source) { ignores = ignores || source.IgnoresLayout(); });
    return ignores;
}

int DepthOf(const Ref<RectTransform>& rect) {
    int depth = 0;
    for (const Transform* node = rect.Get(); node; node = node->GetParent().Get()) ++depth;
    return depth;
}

void MarkIfControlled(RectTransform& rect) {
    // Without an enabled controller on the object there is nothing to apply, so it is not marked.
    if (!rect.gameObject().IsActiveInHierarchy() || !FindEnabled<LayoutController>(rect.gameObject())) return;
    Single<CanvasUpdate>();
    Single<LayoutState>().marked.emplace(rect.GetInstanceID(), rect);
}

}  // namespace

void Layout::MarkForRebuild(RectTransform& rect) {
    if (Engine::IsShuttingDown()) return;
    RectTransform* parent = rect.GetParentRect();
    if (!parent || !HasGroup(parent->gameObject())) return MarkIfControlled(rect);

    // The group's pass does not reach a child that ignores it, but the child may only just have left the group.
    if (IgnoresLayout(rect.gameObject())) MarkIfControlled(rect);
    // Climbs while the parent has a group. For a text inside a row inside a column, the column is
    // marked, and its pass reaches the others.
    MarkForRebuild(*parent);
}

void Layout::RebuildNow(RectTransform& rect) {
    AsPass([&] {
        // Widths are applied before heights are measured, because a height may depend on the
        // width, as with wrapped text.
        for (const int axis : {0, 1}) {
            Measure(rect, axis);
            Apply(rect, axis);
        }
    });
}

void Layout::RebuildMarked() {
    LayoutState& state = Single<LayoutState>();
    // Marks made during a pass stay in the set for a later call or round.
    if (state.runningPasses > 0) return;
    for (int round = 0; round < kMostRounds && !state.marked.empty(); ++round) {
        std::multimap<int, Ref<RectTransform>> byDepth;
        // Empties the set before any rebuild, so new marks gather for the next round. Sorting by
        // depth settles parents before the rectangles inside them.
        for (const auto& [id, rect] : std::exchange(state.marked, {})) byDepth.emplace(DepthOf(rect), rect);
        for (const auto& entry : byDepth) {
            const Ref<RectTransform>& rect = entry.second;
            // Checked just before use, since an earlier rebuild may have destroyed or deactivated
            // the object.
            if (rect && rect->gameObject().IsActiveInHierarchy()) RunGuarded("UI layout", [&] { RebuildNow(*rect); });
        }
    }
}

float Layout::GetMinSize(RectTransform& rect, int axis) {
    return Combine(rect, axis, &LayoutSource::GetMinSize);
}

float Layout::GetPreferredSize(RectTransform& rect, int axis) {
    // Keeps the preferred size from falling below the minimum: a minimum of 80 and a preferred
    // size of 50 give 80.
    return std::max(GetMinSize(rect, axis), Combine(rect, axis, &LayoutSource::GetPreferredSize));
}

float Layout::GetFlexibleSize(RectTransform& rect, int axis) {
    return Combine(rect, axis, &LayoutSource::GetFlexibleSize);
}

bool Layout::HasGroup(const GameObject& object) {
    return std::ranges::any_of(object.AllComponents(), [](const Component* component) {
        const auto* controller = dynamic_cast<const LayoutController*>(component);
        return controller && component->IsEnabled() && controller->PlacesChildren();
    });
}

std::vector<Ref<RectTransform>> Layout::GetPlacedChildren(const RectTransform& rect) {
    std::vector<Ref<RectTransform>> placed;
    for (Transform* child : rect.Children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        const GameObject& object = child->gameObject();
        // Tests the child's own active state, so the children of a group under an inactive parent
        // still count.
        if (childRect && object.IsActiveSelf() && !IgnoresLayout(object)) placed.push_back(childRect);
    }
    return placed;
}

}  // namespace engine
