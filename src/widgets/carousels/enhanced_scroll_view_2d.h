#pragma once

#include "platform/tween/tween.h"
#include "widgets/scrolling/re_scroll_rect.h"

/// A looping row or column over its children. The first and the last are hidden spares. A step moves every child into
/// its neighbour's slot, and the spare that comes into view shows the next data index. With n children, view position
/// 0 is child n - 2, and the last view position is child 1.
class EnhancedScrollView2D : public Component {
public:
    /// `Positive` brings new data in at the last view position.
    enum class ViewMoveType { Positive = 1, Negative };
    enum class ScrollDirType { Horizontal = 1, Vertical };

    static void Describe(Fields<EnhancedScrollView2D>& fields);

    void SetSelf(engine::LuaTable self) { mSelf = std::move(self); }
    /// Throws with fewer than three children.
    void InitItems(int count);
    void OnButtonClicked(int type) { Move(static_cast<ViewMoveType>(type), 1); }
    /// Steps until the child of that name is in the selected slot.
    void OnItemClicked(std::string_view itemName);
    bool GetMoveFlag() const { return isMove; }

    int selectIndex = 0;        // a view position
    bool shouldFilter = false;  // refuses negative steps
    ScrollDirType m_dirType = ScrollDirType::Vertical;
    engine::LuaFunction onInitializeItemLua;  // gets a child and its data index
    engine::LuaFunction onItemSelectedLua;    // the same, and whether it has arrived or is about to leave

private:
    static constexpr int kHidden = -1;

    struct ScrollItem {
        Ref<engine::RectTransform> mine;
        int viewIndex = kHidden;  // the data index that it shows
    };

    struct ScrollItemParams {
        Vector2 anchorPos;
        Vector2 size;
    };

    void OnCreate() override { IntenalInit(); }
    void OnDisabled() override;
    void OnFrame() override;

    void IntenalInit();
    void OnDragBegin();
    void OnDragEnd();

    int ViewSize() const { return static_cast<int>(items.size()) - 2; }
    const ScrollItem& ViewItem(int position) const { return items[ViewSize() - position]; }
    ScrollItem& IncomingSpare() { return moveType == ViewMoveType::Positive ? items.front() : items.back(); }
    int GetItemViewIndex() const;
    float StepSeconds() const { return mInterval < 2 ? mDuration : mDuration / mRate; }
    bool MayStep(ViewMoveType type) const;

    void Move(ViewMoveType type, int steps);
    void StartScroll();
    void TweenToNeighbors();
    void FinishStep();
    void AutoResetViewItems();
    void OnMoveEnd();
    Routine WaitForScroll();
    void CheckIsOverDataCount();
    void Fill(const ScrollItem& item);
    void OnViewChanged(bool selected);

    Ref<ReScrollRect> scrollRect;  // reports the swipes
    int dataCount = 8;
    int viewCount = 5;  // the least number of indices in the loop
    float mDuration = 0.3F;
    float mRate = 2;  // how much faster a move of several steps goes

    std::vector<ScrollItem> items;  // by slot, in the order of the children
    std::vector<ScrollItemParams> viewParams;
    std::vector<std::shared_ptr<engine::Tween>> m_Tweens;
    engine::LuaTable mSelf;
    bool isMove = false;
    float moveTime = 0;
    ViewMoveType moveType = ViewMoveType::Positive;
    int mInterval = 1;  // the steps of this move
    int mCounter = 0;   // those that are done
    Vector2 dragBeginPos;
};

EnumNames NamesOf(EnhancedScrollView2D::ScrollDirType);
