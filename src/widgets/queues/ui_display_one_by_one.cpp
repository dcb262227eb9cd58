/*
 * ShowOne counts a request, and _ShowNext serves one request per run: it recycles the item on the
 * screen, spawns another and hands it to OnShowItem. Every item shown books the next run after
 * MiniInterval. The chain ends at a run that finds no request, and ShowOne starts it again when
 * the count rises from 0 to 1.
 */
#include "widgets/queues/ui_display_one_by_one.h"

#include "platform/ui/rect/rect_transform.h"

namespace {

const RegisterComponent<UIDisplayOneByOne> kOneByOneType("UIDisplayOneByOne");

constexpr int kItemsAhead = 2;

void PlaceAtOrigin(const Ref<GameObject>& item) {
    item->transform().SetLocalScale(Vector3::One());
    item->transform().SetLocalPosition(Vector3::Zero());
}

}  // namespace

void UIDisplayOneByOne::Describe(Fields<UIDisplayOneByOne>& fields) {
    fields.Add("Prefab", &UIDisplayOneByOne::Prefab)
        .Add("MiniInterval", &UIDisplayOneByOne::MiniInterval)
        .Add("AutoRecycleTime", &UIDisplayOneByOne::AutoRecycleTime);
}

GameBase::GameObjectPool& UIDisplayOneByOne::Pool() {
    if (!_pool) {
        _pool = std::make_shared<GameBase::GameObjectPool>("_", Prefab, Prefab ? kItemsAhead : 0, PlaceAtOrigin, false,
                                                           gameObject(), false);
    }
    // OnCreate may make the pool before a Prefab is set, so one that is set later is handed on
    // here.
    if (!_pool->Prefab) _pool->Prefab = Prefab;
    return *_pool;
}

void UIDisplayOneByOne::ShowOne() {
    if (++_queueCount == 1) _ShowNext();
}

void UIDisplayOneByOne::ShowNextAfter(float seconds) {
    // One call at a time: a second that fell due in the same frame would skip the interval.
    CancelInvoke("_ShowNext");
    Invoke("_ShowNext", seconds, [this] { _ShowNext(); });
}

void UIDisplayOneByOne::_ShowNext() {
    if (_queueCount < 1) return;
    const auto remaining = static_cast<float>(_prevShowTime + MiniInterval - Time::GetPreciseTime());
    // ShowOne can call too early. With an interval of 2 and an item shown at 10, a request at 10.5
    // waits another 1.5.
    if (_queueCount == 1 && remaining > 0) return ShowNextAfter(remaining);

    Recycle(_prev);
    --_queueCount;
    _prevShowTime = Time::GetPreciseTime();
    // Booked before the spawn, so that a spawn which yields nothing does not stall the queue.
    ShowNextAfter(MiniInterval);
    const Ref<GameObject> item = Pool().Spawn({}, {});
    if (!item) return;
    _prev = item;
    engine::RectTransform::Of(*item).SetAnchoredPosition3D(Vector3::Zero());
    // Before the callback, so that one which takes the item back stops this timer too.
    if (AutoRecycleTime > 0) _prevTimer = _timerMgr.Wait(AutoRecycleTime, [this, item] { Recycle(item); });
    OnShowItem(item);
}

void UIDisplayOneByOne::Recycle(const Ref<GameObject>& go) {
    if (!go) return;
    const Ref<GameObject> item = go;  // `go` may be `_prev` itself
    if (item == _prev) {
        _prev = nullptr;
        // A timer left running could take the object back after the pool has handed it out again.
        if (_prevTimer) _prevTimer->Stop();
    }
    Pool().UnSpawn(item);
}
