#pragma once

#include "platform/ui/controls/scroll_rect.h"
#include "widgets/script_calls.h"
#include "widgets/scrolling/snapping.h"

/// What the grid list and the grouped list share: the set-up that waits for both the wake-up and an `Init`, the
/// reports of a press and of the stop after it, and the snap to the nearest item.
class SnappingList : public engine::UiComponent {
public:
    static void Describe(Fields<SnappingList>& fields);

    /// Sets the table that goes first in script calls.
    void AddInitFunction(engine::LuaTable self) { mSelf = std::move(self); }
    /// The child of the content that is nearest to the list's starting corner.
    int GetCurrentLerpIndex() const { return currentLerpIndex; }

    Ref<engine::ScrollRect> scrollRect;
    Ref<engine::RectTransform> content;
    Ref<GameObject> goItemPrefab;
    LerpType lerpType = LerpType::Grid;
    bool CanLerp = false;

    engine::Action<> onBeginDrag;
    engine::Action<> onStop;
    engine::LuaFunction onInitializeItemLua;
    engine::LuaFunction onBeginDragLua;
    engine::LuaFunction onStopLua;

protected:
    virtual void SetUp() = 0;
    virtual void OnScrolled() = 0;
    virtual void TellScriptOfPress() = 0;
    virtual void TellScriptOfStop() = 0;

    /// Runs `SetUp` now, or when the list wakes.
    void RequestSetUp();
    /// Makes `OnScrolled` the scroll view's only listener.
    void ListenToScrolling();
    /// How a reference reads in the log: its name, or nothing when it is missing.
    static std::string TextOf(const Ref<engine::Object>& object) { return object ? object->GetName() : ""; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    engine::LuaTable mSelf;

private:
    void CheckInternalInit();
    void Settle();
    void doLerp(Vector3 offset);

    ScopedConnection m_ScrollListener;
    bool isAwake = false;
    bool isInit = false;
    bool isDragging = false;
    bool isLerping = false;
    bool isMoving = false;  // a stop has yet to be reported
    Vector3 anchor;
    Vector3 lastPosition;
    Vector3 currentVelocity;  // the content's move over the last frame
    int currentLerpIndex = -1;
};
