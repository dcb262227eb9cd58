#include "platform/scene/common.h"
#include "platform/tween/tweens.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"

using namespace engine;

namespace {

/// Arrow buttons for the scroll view beside it. Each moves the content a fixed distance, and shows only while there is
/// more to see in its direction.
class UI_ScrollerCtrl : public Component {
public:
    static void Describe(Fields<UI_ScrollerCtrl>& fields) {
        fields.Add("button_L", &UI_ScrollerCtrl::button_L)
            .Add("button_R", &UI_ScrollerCtrl::button_R)
            .Add("button_U", &UI_ScrollerCtrl::button_U)
            .Add("button_D", &UI_ScrollerCtrl::button_D)
            .Add("obj_Content", &UI_ScrollerCtrl::obj_Content)
            .Add("move_offset", &UI_ScrollerCtrl::move_offset);
    }

private:
    // A bar whose handle is this large has nothing to scroll.
    static constexpr float kFullWidth = 0.98F;
    static constexpr float kFullHeight = 0.99F;
    static constexpr float kMoveSeconds = 0.5F;

    void OnFirstFrame() override {
        if (const Ref<ScrollRect> view = GetComponent<ScrollRect>()) {
            FollowBar(view->GetScrollbar(0), kFullWidth, button_L, button_R);
            FollowBar(view->GetScrollbar(1), kFullHeight, button_D, button_U);
        }
        MoveOnClick(button_L, {1, 0, 0});
        MoveOnClick(button_R, {-1, 0, 0});
        MoveOnClick(button_U, {0, -1, 0});
        MoveOnClick(button_D, {0, 1, 0});
    }

    // The bar's size is read at each change: at the first frame the view has not yet measured its content.
    void FollowBar(const Ref<Scrollbar>& bar, float fullSize, Ref<Button> towardsZero, Ref<Button> towardsOne) {
        if (!bar) return;
        m_Listeners.push_back(bar->ValueChanged.Connect([bar, fullSize, towardsZero, towardsOne](float value) {
            if (bar->GetSize() >= fullSize) return;
            if (towardsZero) towardsZero->gameObject().SetActive(value > 0);
            if (towardsOne) towardsOne->gameObject().SetActive(value < 1);
        }));
    }

    void MoveOnClick(const Ref<Button>& button, Vector3 direction) {
        if (button) m_Listeners.push_back(button->Clicked.Connect([this, direction] { SetContentOffset(direction); }));
    }

    void SetContentOffset(Vector3 direction) {
        if (!obj_Content) return;
        Transform& content = obj_Content->transform();
        Tweens::LocalPosition(content, content.GetLocalPosition() + direction * move_offset, kMoveSeconds);
    }

    Ref<Button> button_L;
    Ref<Button> button_R;
    Ref<Button> button_U;
    Ref<Button> button_D;
    Ref<GameObject> obj_Content;
    float move_offset = 200;
    std::vector<ScopedConnection> m_Listeners;
};

const RegisterComponent<UI_ScrollerCtrl> kUIScrollerCtrlType("UI_ScrollerCtrl");

}  // namespace
