#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/controls/scroll_rect.h"

/// A scroll view that reports its drags, after its own work on them, and the pointer's leaving.
class ReScrollRect : public engine::ScrollRect, public engine::PointerExitHandler {
public:
    using Report = engine::Action<>;
    using ReportWithParam = engine::Action<engine::PointerEventData&>;

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    Report OnPointerDown;  // a drag begins
    ReportWithParam OnPointerDownWithParam;
    Report OnPointerDrag;
    ReportWithParam OnPointerDragWithParam;
    Report OnPointerUp;  // it ends
    ReportWithParam OnPointerUpWithParam;
    Report OnExit;
    ReportWithParam OnExitWithParam;
};
