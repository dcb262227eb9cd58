#pragma once

#include "widgets/scrolling/re_scroll_rect.h"

/// Pages the `ReScrollRect` beside it: a drag ends in a glide to the nearest page, and a row of markers shows which
/// that is. It works on the scroll bar's value, so the view needs a bar.
class PageScrollTool : public Component {
public:
    static void Describe(Fields<PageScrollTool>& fields);

    void SetSelf(engine::LuaTable self) { mSelf = std::move(self); }
    /// Makes the pages and their markers anew. Throws without a scroll view.
    void InitPages(int pageCount);
    /// To the next page, which moves the content left.
    void OnLeftClick() { GlideTo(std::int64_t{curPageNum} + 1); }
    void OnRightClick() { GlideTo(std::int64_t{curPageNum} - 1); }
    void OnBottomClick(int page);
    /// Notes the page, and moves nothing.
    void SetSelectPage(int page) { curPageNum = page; }

    engine::LuaFunction onInitBottomItemLua;  // gets a marker and its page
    engine::LuaFunction OnShowBottomItemLua;  // the same, and whether that page is the current one

private:
    /// The bar's values that belong to a page. The first page that holds a value wins.
    struct ActiveValue {
        float minValue;
        float maxValue;
    };

    void OnFrame() override;

    void ListenToDrags(ReScrollRect& rect);
    void InitDataArray(int pageCount);
    void MakeMarkers();
    void ScrollDragBegin() { mNeedMove = false; }
    void ScrollDragEnd();
    void CtrlScrollValue();
    void GlideTo(std::int64_t page);
    void ShowBottomHighLight(int page);

    Ref<Transform> bottomParent;
    Ref<GameObject> bottomPrefab;
    Ref<engine::Scrollbar> m_Scrollbar;

    engine::LuaTable mSelf;
    std::vector<float> targetValues;
    std::vector<ActiveValue> m_ScrollArray;
    std::vector<Ref<GameObject>> m_BtnArray;
    int pageNum = 0;
    int curPageNum = 0;
    int m_TargetPage = 0;
    bool mNeedMove = false;
    float mMoveSpeed = 0;
};
