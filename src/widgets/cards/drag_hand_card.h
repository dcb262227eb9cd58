#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/events/handlers.h"

namespace engine {
class ScrollRect;
}

/// A card in a list. A drag along its allowed axes lifts it, or a copy of it; any other drag scrolls the list.
class DragHandCard : public Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler {
public:
    static void Describe(Fields<DragHandCard>& fields);

    /// Where the dragged object is put.
    void SetParent(Ref<Transform> parent) { m_Parent = std::move(parent); }
    /// The scroll view three levels up, if there is one.
    Ref<engine::ScrollRect> GrandRect();

    void OnEnabled() override {}
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    // Taking the press keeps it from the controls around the card.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}

    Ref<GameObject> m_DraggingIcon;
    bool hasScroll = false;
    bool isDragX = true;
    bool isDragY = true;
    float minDragOffset = 1;        // along the allowed axis, to lift
    float maxConstraintOffset = 2;  // across it, to refuse
    bool isSelf = false;            // the card itself is dragged, and is destroyed when the drag ends
    float timeDelay = 0.5F;         // kept for scripts

    /// Every callback gets these two.
    int DragParam = 0;
    int DropParam = 0;
    engine::Action<const engine::LuaValue&, const engine::LuaValue&, Ref<GameObject>> DragBeginFun;
    engine::Action<int, int> OnDragStay;
    engine::Action<const engine::LuaValue&, int> DragEndFun;

private:
    bool CanDragIcon(Vector2 pointer) const;
    void BeginDrag(const engine::PointerEventData& event);
    void PlaceIcon(const engine::PointerEventData& event) const;

    Vector2 beginPos;
    bool isCanDrag = false;   // this drag has lifted the card
    bool isDragItem = false;  // and has moved it
    Ref<Transform> m_Parent;
    Ref<engine::ScrollRect> m_grandRect;
    Ref<engine::ScrollRect> m_Scrolling;  // the one that got this drag's begin, and so gets its end
};
