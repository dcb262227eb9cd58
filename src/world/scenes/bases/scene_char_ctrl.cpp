/*
 * Keeps a bubble and, for timed words, a hide timer under each doll's id. Quick chat gets or makes
 * the bubble, sets its text and replaces the timer, which later removes the bubble through the
 * same calls a caller would use.
 */
#include "world/scenes/bases/scene_char_ctrl.h"

namespace {

const RegisterComponent<SceneCharCtrl> kSceneCharCtrlType("SceneCharCtrl");

}  // namespace

void SceneCharCtrl::Describe(Fields<SceneCharCtrl>& fields) {
    fields.Add("BubbleUIOffset", &SceneCharCtrl::BubbleUIOffset);
}

void SceneCharCtrl::Clear() {
    // Comes first because it clears the timer manager; the handles in _bubbleTimers can then
    // simply be dropped.
    ReleaseAll();
    _bubbleTimers.clear();
    for (const auto& [dollId, bubble] : std::exchange(_bubbleDic, {})) {
        if (bubble) bubble->Release3DUI(false);
    }
}

Ref<BubbleInfo> SceneCharCtrl::GetBubbleInfo(const std::string& dollId) {
    const auto known = _bubbleDic.find(dollId);
    // An entry whose bubble is gone counts as unknown, and a new bubble takes its place below.
    if (known != _bubbleDic.end() && known->second) return known->second;
    const Ref<DollControl> doll = _GetDoll(dollId);
    if (!doll) return nullptr;

    const Ref<BubbleInfo> bubble = doll->gameObject().AddComponent<BubbleInfo>();
    bubble->UIOffset = BubbleUIOffset;
    bubble->RotateSameCamera = true;
    _bubbleDic[dollId] = bubble;
    return bubble;
}

void SceneCharCtrl::RemoveBubbleInfo(const std::string& dollId) {
    const auto entry = _bubbleDic.extract(dollId);
    if (!entry || !entry.mapped()) return;
    entry.mapped()->Release3DUI(false);
    engine::Destroy(entry.mapped());
}

void SceneCharCtrl::_ClearTimer(const std::string& dollId) {
    if (const auto entry = _bubbleTimers.extract(dollId)) m_kTimerMgr.Clear(entry.mapped());
}

void SceneCharCtrl::ShowPlayerQuickChat(const std::string& dollId, const std::string& word, float hideTime) {
    const Ref<BubbleInfo> bubble = GetBubbleInfo(dollId);
    if (!bubble) return;
    bubble->EBubbleType = BubbleInfo::BUBBLE_WORD;
    bubble->SetText(word, "");

    // The earlier timer must go, or it would remove the new word too soon. A word for 5 seconds at
    // time 0 and another at time 3 leave the bubble up until 8, not 5.
    _ClearTimer(dollId);
    if (!(hideTime > 0)) return;
    _bubbleTimers[dollId] = m_kTimerMgr.Wait(hideTime, [this, dollId] {
        RemoveBubbleInfo(dollId);
        _ClearTimer(dollId);
    });
}
