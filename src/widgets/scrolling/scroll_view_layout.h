#pragma once

#include "platform/script/handles.h"
#include "platform/ui/controls/scroll_rect.h"
#include "widgets/scrolling/snapping.h"

/// Snaps a scroll view, once it has slowed down, so that its nearest child lines up with an anchor object. It also
/// makes the view's items for a script.
class ScrollViewLayout : public Component,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
public:
    static void Describe(Fields<ScrollViewLayout>& fields);

    /// It is called when a snap has settled.
    void SetRefreshFunc(engine::LuaFunction function) { refreshFunc = std::move(function); }
    /// Lines that child up at once.
    void LerpToIndex(int index);
    /// -1 without children.
    int getClosestIndex() const { return FindNearest().index; }
    /// Appends a copy of `itemPrefab`, and hands it to the function.
    void Create(const engine::LuaFunction& fill);
    /// Puts a copy of the object first, and then returns to the child that was last lined up.
    void CreateWithGameobject(const GameObject& original, const engine::LuaFunction& fill);
    Routine Reposition();

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& event) override;

    Ref<GameObject> itemPrefab;
    Ref<Transform> LayoutParent;
    Ref<engine::ScrollRect> scroll;
    Ref<GameObject> anchorObject;
    bool CanLerp = false;
    LerpType lerpType = LerpType::Grid;
    int anchorIndex = 0;  // the child nearest to the anchor
    engine::LuaFunction startDragFunc;

    // For the script's own use.
    int currentSelectIndex = 0;
    engine::LuaFunction onDraggingFunc;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    bool HasReferences() const { return scroll && scroll->content && anchorObject; }
    Snapping::Nearest FindNearest() const;
    Ref<GameObject> AddCopy(const GameObject& original) const;
    void doLerp(Vector3 offset);

    int lerpIndex = 0;
    Vector3 lastPosition;
    bool isLerping = false;
    engine::LuaFunction refreshFunc;
};
