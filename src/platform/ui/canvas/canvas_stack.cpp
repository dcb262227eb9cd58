/*
 * Walks the hierarchy below each enabled root canvas and deals the graphics into one list for each
 * canvas that sorts on its own. The walk waits until GetSortingCanvases finds the stack stale, so
 * a change needs just to mark it. The lists then go to the batchers, which keep their geometry
 * where a list is equal to the last.
 */
#include "platform/ui/canvas/canvas_stack.h"

#include <deque>

#include "platform/base/single.h"
#include "platform/ui/canvas/canvas_batcher.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/mask.h"

namespace engine {
namespace {

using Role = CanvasItem::Role;

/// Deals the graphics of hierarchies out to their sorting canvases.
class HierarchyWalk {
public:
    struct Sheet {
        Canvas* canvas;
        std::vector<CanvasItem> items;
    };

    void VisitRoot(const Canvas& root) { Visit(root.transform(), {}); }

    // A deque, because scopes point to sheets, and adding at its end leaves the earlier ones in
    // place.
    std::deque<Sheet> sheets;

private:
    /// What an object inherits.
    struct Scope {
        Sheet* sheet = nullptr;
        Canvas* canvas = nullptr;
        RectMask* clip = nullptr;
        int maskDepth = 0;
        float alpha = 1;
    };

    // The scope is a copy, so what a node adds to it reaches its children but not its siblings.
    void Visit(const Transform& node, Scope scope) {
        const GameObject& object = node.gameObject();
        if (!object.IsActiveInHierarchy() || !EnterCanvas(object, scope)) return;
        if (const CanvasGroup* group = FindEnabled<CanvasGroup>(object)) {
            // A group of 0.4 inside one of 0.5 gives 0.2, or 0.4 if it ignores its parents.
            scope.alpha = Mathf::Clamp01(group->GetAlpha()) * (group->GetIgnoreParentGroups() ? 1 : scope.alpha);
        }

        std::optional<CanvasItem> maskEnd = AddGraphic(object, scope);
        if (maskEnd) scope.maskDepth = maskEnd->maskDepth + 1;
        if (RectMask* clip = FindEnabled<RectMask>(object)) {
            clip->SetDrawnBy(*scope.sheet->canvas);
            scope.clip = clip;
        }
        for (const Transform* child : node.Children()) Visit(*child, scope);
        // This must follow the children, which test the mask's mark while they are drawn.
        if (maskEnd) scope.sheet->items.push_back(std::move(*maskEnd));
    }

    /// False when a disabled canvas hides the object.
    bool EnterCanvas(const GameObject& object, Scope& scope) {
        Canvas* canvas = object.GetComponent<Canvas>().Get();
        if (!canvas) return true;
        if (!canvas->IsActiveAndEnabled()) return false;
        // A canvas that sorts on its own leaves the masks and clips above it behind, and takes
        // along just the alpha.
        if (!scope.sheet || canvas->GetOverrideSorting()) {
            scope = {.sheet = &sheets.emplace_back(Sheet{canvas}), .alpha = scope.alpha};
        }
        scope.canvas = canvas;
        return true;
    }

    /// Returns the item that ends the mask, if the graphic is one.
    static std::optional<CanvasItem> AddGraphic(const GameObject& object, const Scope& scope) {
        Graphic* graphic = FindEnabled<Graphic>(object);
        if (!graphic) return std::nullopt;

        CanvasItem item{graphic, scope.canvas, scope.clip, Role::Plain, scope.maskDepth, scope.alpha};
        // Inside eight masks no stencil bit is left, so a ninth is drawn as a plain graphic.
        const Mask* mask = scope.maskDepth < CanvasBatcher::kMostMasks ? FindEnabled<Mask>(object) : nullptr;
        if (mask) {
            item.role = mask->GetShowMaskGraphic() ? Role::Mask : Role::HiddenMask;
        } else if (!graphic->IsMaskable()) {
            item.clip = nullptr;
            item.maskDepth = 0;
        }
        // The size before the push is the new item's index. A mask has two items, so it names
        // none, and a change to it has the whole canvas gathered.
        graphic->SetDrawnBy(*scope.sheet->canvas, mask ? std::nullopt : std::optional(scope.sheet->items.size()));
        scope.sheet->items.push_back(item);
        if (!mask) return std::nullopt;
        item.role = Role::MaskEnd;
        return item;
    }
};

}  // namespace

void CanvasStack::Invalidate() {
    if (CanvasStack* stack = ExistingSingle<CanvasStack>()) stack->m_IsStale = true;
}

void CanvasStack::Add(Canvas& canvas) {
    m_Enabled.push_back(canvas);
    m_IsStale = true;
}

void CanvasStack::Remove(const Canvas& canvas) {
    std::erase(m_Enabled, &canvas);
    m_IsStale = true;
}

void CanvasStack::PlaceCanvases() {
    // The copy keeps the loop valid if placing a canvas adds or removes others.
    for (const Ref<Canvas>& canvas : std::vector(m_Enabled)) {
        if (canvas) RunGuarded("placing a canvas", [&] { canvas->Place(); });
    }
}

const std::vector<Ref<Canvas>>& CanvasStack::GetSortingCanvases() {
    if (!std::exchange(m_IsStale, false)) return m_Sorting;

    HierarchyWalk walk;
    for (const Ref<Canvas>& canvas : m_Enabled) {
        if (canvas->IsRootCanvas()) walk.VisitRoot(*canvas);
    }
    const std::vector<Ref<Canvas>> before = std::exchange(m_Sorting, {});
    for (HierarchyWalk::Sheet& sheet : walk.sheets) {
        sheet.canvas->GetBatcher().SetItems(std::move(sheet.items));
        m_Sorting.push_back(sheet.canvas);
    }
    for (const Ref<Canvas>& canvas : before) {
        // Canvases that dropped out are emptied, or their batchers would hold on to the old items.
        if (canvas && std::ranges::count(m_Sorting, canvas) == 0) canvas->GetBatcher().SetItems({});
    }
    return m_Sorting;
}

void CanvasStack::CollectDraws(DrawQueue& queue) {
    for (const Ref<Canvas>& canvas : GetSortingCanvases()) canvas->GetBatcher().CollectDraws(queue);
}

}  // namespace engine
