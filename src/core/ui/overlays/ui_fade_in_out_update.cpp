/*
 * Runs a fade as two parallel parts: a tween that changes the image's colour, and a timer that
 * calls back after the same number of seconds. FadeIn and FadeOut differ only in the order of the
 * two colours they pass to Fade. CloseUI clears the timer first, so that no callback outlives the
 * panel.
 */
#include "core/ui/overlays/ui_fade_in_out_update.h"

#include "core/ui/panel_manager.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/ui_tweens.h"

using namespace engine;

namespace {

const RegisterComponent<UI_FadeInOut_Update> kFadeType("UI_FadeInOut_Update");

// Both are black and differ in alpha alone, so halfway through a fade the image is black at alpha
// 0.5.
constexpr Color kClear(0, 0, 0, 0);
constexpr Color kBlack(0, 0, 0, 1);

}  // namespace

void UI_FadeInOut_Update::Describe(Fields<UI_FadeInOut_Update>& fields) {
    fields.Add("m_Image_Black", &UI_FadeInOut_Update::m_Image_Black);
}

void UI_FadeInOut_Update::FadeIn(float time, const LuaFunction& luaFunc, const Action<>& action) {
    Fade(kClear, kBlack, time, luaFunc, action);
}

void UI_FadeInOut_Update::FadeOut(float time, const LuaFunction& luaFunc, const Action<>& action) {
    Fade(kBlack, kClear, time, luaFunc, action);
}

void UI_FadeInOut_Update::Fade(Color from, Color to, float time, const LuaFunction& luaFunc, const Action<>& action) {
    const Ref<Image> image = m_Image_Black;
    if (!image) return;
    // A negative time counts as 0, so -2 gives a fade of 0 seconds.
    const float seconds = time > 0 ? time : 0;

    Tweens::StopAll(image);  // an earlier fade's end would let input through in the middle of this one
    image->SetColor(from);
    image->SetRaycastTarget(true);
    Tweens::GraphicColor(image, to, seconds)->SetFrom(from).SetEase(Ease::Linear).OnCompleted([image] {
        image->SetRaycastTarget(false);
    });

    // Both callbacks are captured as copies, since the references may be gone when the wait ends.
    m_kTimerMgr.Wait(seconds, [luaFunc, action] {
        luaFunc.TryCall();
        if (action.IsAlive()) action();
    });
}

void UI_FadeInOut_Update::CloseUI() {
    m_kTimerMgr.Clear();
    OrvoFramework::PanelManager::ClosePanelUI(gameObject());
}
