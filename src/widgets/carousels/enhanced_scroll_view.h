#pragma once

#include "platform/input/gestures/recognizers.h"
#include "platform/script/callback.h"
#include "widgets/carousels/scroll_view_item.h"

/// A ring of 3D pages, its children. A swipe moves each page to the pose of a neighbour, and the page nearest to the
/// main camera is the centre. The template places the pages.
class EnhancedScrollView : public Component {
public:
    static void Describe(Fields<EnhancedScrollView>& fields);

    /// Takes the named children as pages, and turns the ring to one of them. A missing child leaves it unable to slide.
    void InitScroll(const std::vector<std::string>& childNames, int defaultIndex);
    void StartSliding(SlideType type);
    Ref<GameObject> GetCenterObj();
    void ShowColliders() { CtrlColliders(true); }
    void HideColliders() { CtrlColliders(false); }
    void SetPageGrayState(std::string_view pageName, bool gray);

    float dragOffset = 3;   // centimetres that make a swipe
    float playTime = 0.3F;  // unscaled seconds from a slide's start to the report of the new centre
    int centerIndex = -1;
    bool canSlide = false;
    /// The centre page, whether it has arrived or is about to leave, and its index.
    engine::Action<Ref<GameObject>, bool, int> CenterFunc;
    engine::Action<Ref<GameObject>> ClickFunc;

private:
    using Pages = std::vector<Ref<ScrollViewItem>>;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// Without those that have been destroyed.
    const Pages& LivePages();
    void SetDefault(int index);
    void GetCenterObjIndex();
    void ReportCenter(bool hasArrived);
    void CtrlColliders(bool show);
    void OnPanCompleted();
    void OnTapped();

    float TapMaxDuration = 0.5F;
    float TapMaxDeltaMovement = 5;  // centimetres

    Pages scrollViewItems;
    bool startSlide = false;
    float usedTime = 0;
    bool isDragBegin = false;
    std::shared_ptr<engine::TapRecognizer> m_TapRecognizer;
    std::shared_ptr<engine::PanRecognizer> m_PanRecognizer;
};
