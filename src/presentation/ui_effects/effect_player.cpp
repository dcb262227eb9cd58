/*
 * Plays a reward's flight in three stages: a hold, a run along a curve and a highlight. Play is a
 * routine that covers the hold, then FlyTo chains one tween per curve point, and Highlight leaves
 * the end to a delayed callback. Finish and Interrupt both clear the stages, and isPlayFinish
 * tells OnDisabled which of the two ways a play ended.
 */
#include "presentation/ui_effects/effect_player.h"

#include "platform/animation/animator.h"
#include "platform/tween/tweens.h"
#include "services/components/delay_time_remove.h"

using namespace engine;

namespace {

const RegisterComponent<EffectPlayer> kEffectPlayerType("EffectPlayer");

constexpr int kPointCount = 20;
/// Under one id, a play's callback replaces the one that an interrupted play left behind.
constexpr int kHighlightCallbackId = 1;

// The three weights add up to 1; halfway they are 0.25, 0.5 and 0.25.
Vector3 QuadraticBezier(Vector3 start, Vector3 control, Vector3 end, float t) {
    const float rest = 1 - t;
    return start * (rest * rest) + control * (2 * rest * t) + end * (t * t);
}

void Show(const Ref<GameObject>& stage, bool isShown) {
    if (stage) stage->SetActive(isShown);
}

}  // namespace

void EffectPlayer::Describe(Fields<EffectPlayer>& fields) {
    fields.Add("holdEffect", &EffectPlayer::holdEffect)
        .Add("moveEffect", &EffectPlayer::moveEffect)
        .Add("highlightEffect", &EffectPlayer::highlightEffect)
        .Add("intervalTrans", &EffectPlayer::intervalTrans)
        .Add("toTrans", &EffectPlayer::toTrans)
        .Add("highlightTime", &EffectPlayer::highlightTime);
}

void EffectPlayer::OnCreate() {
    originPos = transform().GetPosition();
    // Without a destination or a control point, the start position stands in for it.
    const Vector3 end = toTrans ? toTrans->GetPosition() : originPos;
    const Vector3 control = intervalTrans ? intervalTrans->GetPosition() : originPos;
    // Starts at 1 because the object already stands at the curve's start; the last point, at 20 of
    // 20, is exactly the end.
    for (int i = 1; i <= kPointCount; ++i) {
        points.push_back(QuadraticBezier(originPos, control, end, static_cast<float>(i) / kPointCount));
    }
    HideStages();
}

void EffectPlayer::OnDisabled() {
    // Finish sets the flag before it hides the object, so only a hide from elsewhere goes on from
    // here.
    if (isPlayFinish) return;
    Interrupt();
    // When a parent was hidden, the object's own active flag is still set; clearing it keeps the
    // effect from reappearing with the parent.
    gameObject().SetActive(false);
    if (originPos != Vector3()) transform().SetPosition(originPos);
}

void EffectPlayer::PlayEffect(float playTime, float delayTime, float highTime) {
    highlightTime = highTime;
    // Ends the hold or flight of an earlier play, which would otherwise run alongside this one.
    Interrupt();
    gameObject().SetActive(true);
    StartRoutine(Play(playTime, delayTime));
}

Routine EffectPlayer::Play(float playTime, float delayTime) {
    isPlayFinish = false;
    ShowHold(true);
    ShowIcon(true);
    co_await WaitForSeconds(delayTime);

    ShowHold(false);
    ShowIcon(false);
    Show(moveEffect, true);
    // The flight time is shared equally among the points: 1 second gives 0.05 for each of the 20.
    FlyTo(0, playTime / kPointCount);
}

// Each finished segment starts the next, and the index past the last point leads to the highlight.
// Linear easing keeps the object from slowing down at every point.
void EffectPlayer::FlyTo(size_t point, float segmentTime) {
    if (point == points.size()) {
        Highlight();
        return;
    }
    m_Segment =
        Tweens::Position(Ref(&transform()), points[point], segmentTime)->SetEase(Ease::Linear).shared_from_this();
    m_Segment->OnCompleted([self = Ref(this), point, segmentTime] {
        if (self) self->FlyTo(point + 1, segmentTime);
    });
}

void EffectPlayer::Highlight() {
    Show(moveEffect, false);
    // With no highlight to show, the play ends on arrival.
    if (!highlightEffect) {
        Finish();
        return;
    }
    const auto finish = [self = Ref(this)] {
        if (self) self->Finish();
    };
    highlightEffect->GetOrAddComponent<DelayTimeRemove>()->SetDelayCallBackById(highlightTime, finish,
                                                                                kHighlightCallbackId);
    Show(highlightEffect, true);
}

void EffectPlayer::Finish() {
    Show(highlightEffect, false);
    // Must come before the object is hidden, or OnDisabled would take this for an interruption.
    // The move back comes after, so that the jump to the start is not seen.
    isPlayFinish = true;
    gameObject().SetActive(false);
    transform().SetPosition(originPos);
}

void EffectPlayer::Interrupt() {
    StopAllRoutines();
    // The tween was not started as a routine, so it needs a stop of its own.
    if (m_Segment) m_Segment->Stop();
    HideStages();
}

void EffectPlayer::ShowHold(bool isShown) {
    // The object's own animator runs only during the hold.
    if (const auto animator = GetComponent<Animator>()) animator->SetEnabled(isShown);
    Show(holdEffect, isShown);
}

void EffectPlayer::ShowIcon(bool isShown) {
    if (const auto icon = transform().Find("Image_Icon")) icon->gameObject().SetActive(isShown);
}

void EffectPlayer::HideStages() {
    ShowHold(false);
    Show(moveEffect, false);
    Show(highlightEffect, false);
}
