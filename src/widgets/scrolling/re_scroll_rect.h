/*
 * Adds callbacks for the start, course and end of a drag and for the pointer's exit to a scroll
 * view. Each moment has two, one without arguments and one with the event, and both are told. They
 * are public fields that a user of the view assigns, as PageScrollTool does to halt its glide when
 * a drag begins and to start one when it ends.
 */
#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/controls/scroll_rect.h"

/// A scroll view that reports its drags, after its own work on them, and the pointer's leaving.
class ReScrollRect : public engine::ScrollRect, public engine::PointerExitHandler {
public:
    // Each report has a callback type of its own.
    struct OnScrollBeginDrag : engine::Action<> {
        using Callback::Callback;
    };
    // The event is passed by reference, so the callback works on the object that the scroll view
    // has just handled.
    struct OnScrollBeginDragWithParam : engine::Action<engine::PointerEventData&> {
        using Callback::Callback;
    };
    struct OnScrollEndDrag : engine::Action<> {
        using Callback::Callback;
    };
    struct OnScrollEndDragWithParam : engine::Action<engine::PointerEventData&> {
        using Callback::Callback;
    };
    struct OnScrollDrag : engine::Action<> {
        using Callback::Callback;
    };
    struct OnScrollDragWithParam : engine::Action<engine::PointerEventData&> {
        using Callback::Callback;
    };
    struct OnScrollExit : engine::Action<> {
        using Callback::Callback;
    };
    struct OnScrollExitWithParam : engine::Action<engine::PointerEventData&> {
        using Callback::Callback;
    };

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    // Told from OnBeginDrag, so a press that never becomes a drag does not reach it.
    OnScrollBeginDrag OnPointerDown;  // a drag begins
    OnScrollBeginDragWithParam OnPointerDownWithParam;
    OnScrollDrag OnPointerDrag;
    OnScrollDragWithParam OnPointerDragWithParam;
    OnScrollEndDrag OnPointerUp;  // it ends
    OnScrollEndDragWithParam OnPointerUpWithParam;
    // Told whether or not a drag is under way.
    OnScrollExit OnExit;
    OnScrollExitWithParam OnExitWithParam;
};
