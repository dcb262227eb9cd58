/*
 * Turns a ring of 3D pages by swipe and reports which page is nearest to the main camera.
 * InitScroll links the pages to their neighbours and allows sliding. A slide reports the centre
 * that is about to leave, starts each page's move, and once playTime has passed OnFrame reports
 * the new centre. The centre is not worked out from the slide but measured from the page positions
 * when it is asked for. The gesture recognizers live from OnEnabled to OnDisabled and feed in
 * swipes and taps.
 */
#include "widgets/carousels/enhanced_scroll_view.h"

#include "core/ui/bridge/delay_lua_fun.h"
#include "platform/input/gestures/gesture_dispatcher.h"
#include "platform/physics/colliders/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/cameras/camera.h"
#include "widgets/script_calls.h"

using namespace engine;

namespace {

const RegisterComponent<EnhancedScrollView> kEnhancedScrollViewType("EnhancedScrollView");

constexpr float kTapReach = 1000;

}  // namespace

void EnhancedScrollView::Describe(Fields<EnhancedScrollView>& fields) {
    fields.Add("dragOffset", &EnhancedScrollView::dragOffset)
        .Add("playTime", &EnhancedScrollView::playTime)
        .Add("TapMaxDuration", &EnhancedScrollView::TapMaxDuration)
        .Add("TapMaxDeltaMovement", &EnhancedScrollView::TapMaxDeltaMovement);
}

void EnhancedScrollView::InitScroll(const std::vector<std::string>& childNames, int defaultIndex) {
    canSlide = false;
    scrollViewItems.clear();
    for (const std::string& name : childNames) {
        const Ref<Transform> child = transform().Find(name);
        if (!child) return;
        scrollViewItems.push_back(child->gameObject().GetOrAddComponent<ScrollViewItem>());
    }
    const size_t count = scrollViewItems.size();
    for (size_t i = 0; i < count; ++i) {
        // With five pages, page 0 gets pages 4 and 1. Adding count before subtracting keeps the
        // unsigned index from wrapping below zero.
        scrollViewItems[i]->neighbor = {scrollViewItems[(i + count - 1) % count], scrollViewItems[(i + 1) % count]};
    }
    canSlide = true;
    SetDefault(defaultIndex);
}

const EnhancedScrollView::Pages& EnhancedScrollView::LivePages() {
    // Erasing shifts later pages down, so an index from before this call may point at another
    // page.
    std::erase(scrollViewItems, nullptr);
    return scrollViewItems;
}

void EnhancedScrollView::SetDefault(int index) {
    if (!GetCenterObj()) return;
    std::vector<ScrollViewItem::Pose> poses;
    // All poses are copied first, as the loop below overwrites them.
    for (const Ref<ScrollViewItem>& page : scrollViewItems) poses.push_back(page->GetPose());
    const std::int64_t count = std::ssize(poses);
    // With five pages, centre 0 and index 2, turn is -2 + 5 = 3, and page 2 gets pose (2 + 3) % 5
    // = 0, the centre's. Adding count makes up for a negative remainder.
    const std::int64_t turn = (std::int64_t{centerIndex} - index) % count + count;
    for (int i = 0; i < count; ++i) scrollViewItems[i]->SetPose(poses[(i + turn) % count]);
}

void EnhancedScrollView::GetCenterObjIndex() {
    const Pages& pages = LivePages();
    const Ref<Camera> camera = Camera::Main();
    // Without a camera or a page the last index stays, which is why GetCenterObj checks its range.
    if (pages.empty() || !camera) return;
    const auto distance = [&](const Ref<ScrollViewItem>& page) {
        return Vector3::Distance(page->transform().GetPosition(), camera->transform().GetPosition());
    };
    centerIndex = static_cast<int>(std::ranges::min_element(pages, {}, distance) - pages.begin());
}

Ref<GameObject> EnhancedScrollView::GetCenterObj() {
    GetCenterObjIndex();
    if (centerIndex < 0 || centerIndex >= std::ssize(scrollViewItems)) return nullptr;
    return scrollViewItems[centerIndex]->gameObject();
}

void EnhancedScrollView::ReportCenter(bool hasArrived) {
    // Runs before Tell because it refreshes centerIndex, which is passed along.
    const Ref<GameObject> center = GetCenterObj();
    Tell(CenterFunc, center, hasArrived, centerIndex);
}

void EnhancedScrollView::StartSliding(SlideType type) {
    if (!canSlide || startSlide) return;
    startSlide = true;
    usedTime = 0;
    // Told before the pages move, while the old centre is still the nearest.
    ReportCenter(false);
    for (const Ref<ScrollViewItem>& page : LivePages()) page->StartMove(type);
}

void EnhancedScrollView::OnFrame() {
    if (!startSlide) return;
    usedTime += Time::GetUnscaledDeltaTime();
    if (usedTime <= playTime) return;
    // Cleared before the report, so that CenterFunc can start the next slide.
    startSlide = false;
    ReportCenter(true);
}

void EnhancedScrollView::CtrlColliders(bool show) {
    for (const Ref<ScrollViewItem>& page : LivePages()) {
        if (const Ref<Collider> collider = page->GetComponent<Collider>()) collider->SetEnabled(show);
    }
}

void EnhancedScrollView::SetPageGrayState(std::string_view pageName, bool gray) {
    if (const Ref<Transform> page = transform().Find(pageName)) ScrollViewItem::SetGray(page->gameObject(), gray);
}

void EnhancedScrollView::OnEnabled() {
    isDragBegin = false;
    m_TapRecognizer = std::make_shared<TapRecognizer>(TapMaxDuration, TapMaxDeltaMovement);
    m_TapRecognizer->Recognized.Connect([this] { OnTapped(); });
    Single<GestureDispatcher>().Add(m_TapRecognizer);

    m_PanRecognizer = std::make_shared<PanRecognizer>(dragOffset);
    m_PanRecognizer->Recognized.Connect([this] { isDragBegin = true; });
    m_PanRecognizer->Completed.Connect([this] { OnPanCompleted(); });
    Single<GestureDispatcher>().Add(m_PanRecognizer);
}

void EnhancedScrollView::OnDisabled() {
    isDragBegin = false;
    Single<GestureDispatcher>().Remove(std::exchange(m_TapRecognizer, nullptr));
    Single<GestureDispatcher>().Remove(std::exchange(m_PanRecognizer, nullptr));
}

void EnhancedScrollView::OnPanCompleted() {
    isDragBegin = false;
    if (m_PanRecognizer->isOnUI) return;
    // Only x decides: from 100 to 260 is Right, and an equal x counts as Left.
    const bool wentRight = m_PanRecognizer->GetEndPoint().x > m_PanRecognizer->GetStartPoint().x;
    StartSliding(wentRight ? SlideType::Right : SlideType::Left);
}

void EnhancedScrollView::OnTapped() {
    // A tap on the UI leaves the debounce alone: gestures come first in a frame, and it would swallow the click.
    if (m_TapRecognizer->isOnUI || DelayLuaFun::IsInCountDown()) return;
    DelayLuaFun::SetNow();
    const Ref<Camera> camera = Camera::Main();
    if (isDragBegin || !camera) return;
    const Ray ray = camera->ScreenPointToRay(m_TapRecognizer->touchLocation());
    const auto nearest = Physics::Raycast(ray, kTapReach, ~LayerMask());
    const Ref<GameObject> center = GetCenterObj();
    // Only the nearest collider counts, so an object in front of the centre page takes the tap.
    // Names are compared, so a collider on a child with another name does not match.
    if (nearest && center && nearest->collider->GetName() == center->GetName()) Tell(ClickFunc, center);
}
