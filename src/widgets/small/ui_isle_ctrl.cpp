/*
 * Lends pointers from a pool and reports the list's scrolling through CellScrolledAction, without
 * the position. OnCreate builds the pool ahead of need, but Pool also builds it for an earlier
 * GetPointer.
 */
#include "widgets/small/ui_isle_ctrl.h"

#include "platform/ui/controls/scroll_rect.h"

namespace {

const RegisterComponent<UIIsleCtrl> kIsleCtrlType("UIIsleCtrl");

constexpr int kPointersAhead = 2;

}  // namespace

void UIIsleCtrl::Describe(Fields<UIIsleCtrl>& fields) {
    fields.Add("_pointerParent", &UIIsleCtrl::_pointerParent)
        .Add("_pointerPrefab", &UIIsleCtrl::_pointerPrefab)
        .Add("_cellScroll", &UIIsleCtrl::_cellScroll);
}

void UIIsleCtrl::OnCreate() {
    Pool();
    if (_cellScroll) m_Listener = _cellScroll->ValueChanged.Connect([this](Vector2) { CellScrolledAction(); });
}

GameBase::GameObjectPool& UIIsleCtrl::Pool() {
    // Built once; later calls return the same pool, so pointers go back to where they came from.
    if (_pointerPool) return *_pointerPool;
    const auto resetScale = [](const Ref<GameObject>& pointer) { pointer->transform().SetLocalScale(Vector3::One()); };
    _pointerPool = std::make_shared<GameBase::GameObjectPool>("_", _pointerPrefab, kPointersAhead, resetScale, false,
                                                              _pointerParent, false);
    return *_pointerPool;
}
