/*
 * Requests are counted in _waitCount and become records of items on the screen. AddOne shows an
 * item at once if there is room. Otherwise AddOne and every frame try to replace the oldest item,
 * which must have been shown for MinSeconds. An item whose time runs out leaves through ForceHide,
 * which also lets the next request in. Hidden items go to _cache and are used again before the
 * Prefab is instantiated.
 */
#include "widgets/queues/ui_replace_display_item.h"

#include <algorithm>

namespace {

const RegisterComponent<UIReplaceDisplayItem> kReplaceDisplayType("UIReplaceDisplayItem");

}  // namespace

void UIReplaceDisplayItem::Describe(Fields<UIReplaceDisplayItem>& fields) {
    fields.Add("MaxCount", &UIReplaceDisplayItem::MaxCount)
        .Add("RemainSeconds", &UIReplaceDisplayItem::RemainSeconds)
        .Add("MinSeconds", &UIReplaceDisplayItem::MinSeconds)
        .Add("Prefab", &UIReplaceDisplayItem::Prefab);
}

void UIReplaceDisplayItem::OnFrame() {
    _timerMgr.OnUpdate(Time::GetDeltaTime());
    _TryReplace();
}

void UIReplaceDisplayItem::AddOne() {
    if (!Prefab && _cache.empty()) throw Error("\"{0}\" has no Prefab to make items from", GetName());
    ++_waitCount;
    HasRoom() ? _ShowNext() : _TryReplace();
}

UIReplaceDisplayItem::Record UIReplaceDisplayItem::_GetRecord() {
    // A cached object may have been destroyed in the meantime, and its empty reference must not be
    // handed out.
    std::erase_if(_cache, [](const Record& record) { return !record.ItemGo; });
    if (_cache.empty()) {
        const Ref<GameObject> item = engine::Instantiate(*Prefab, transform());
        item->transform().SetLocalScale(Vector3::One());
        item->transform().SetLocalRotation(Quaternion::Identity());
        return {item};
    }
    const Record record = _cache.front();
    _cache.pop_front();
    return record;
}

void UIReplaceDisplayItem::_ShowNext() {
    // Room is checked here too, because an OnHide callback that calls AddOne may already have
    // filled the place just freed.
    if (_waitCount < 1 || !HasRoom()) return;
    --_waitCount;
    Record record = _GetRecord();
    const Ref<GameObject> item = record.ItemGo;
    record.StartTime = Time::GetPreciseTime();
    // Before the callback, so that one which takes the item back stops this timer too.
    const auto _onTimer = [this, item] { ForceHide(item); };
    record.Timer = _timerMgr.Wait(RemainSeconds, _onTimer);
    _records.push_back(std::move(record));

    // A reused object would otherwise keep its old place among its siblings, although it is now
    // the newest.
    item->transform().SetAsLastSibling();
    item->SetActive(true);
    OnShowNext(item);
}

void UIReplaceDisplayItem::_TryReplace() {
    // Only the requests that wait now: with no minimum time, a callback that adds one would never let this end.
    for (int waiting = _waitCount; waiting > 0 && _waitCount > 0 && !_records.empty(); --waiting) {
        // The front item is the oldest, so if it is too young, the others are as well. With a
        // minimum of 2, an item started at 10 stays at 11.5 and may go at 12.
        if (Time::GetPreciseTime() - _records.front().StartTime < MinSeconds) return;
        _Recycle(0);
        _ShowNext();
    }
}

void UIReplaceDisplayItem::_Recycle(size_t position) {
    // Both lists are brought up to date before OnHide runs, so a callback that adds or hides items
    // finds this one already gone from the screen.
    Record record = std::move(_records[position]);
    _records.erase(_records.begin() + position);
    std::exchange(record.Timer, nullptr)->Stop();
    _cache.push_back(record);
    if (record.ItemGo) record.ItemGo->SetActive(false);
    OnHide(record.ItemGo);
}

void UIReplaceDisplayItem::ForceHide(const Ref<GameObject>& go) {
    const auto shown = std::ranges::find(_records, go, &Record::ItemGo);
    if (shown == _records.end()) return;
    _Recycle(shown - _records.begin());
    _ShowNext();
}
