/*
 * Turns the fraction of a play into eased progress for Write, while OnBegin sees to it that, of
 * the running tweens on one named property, only the latest to begin still writes.
 */
#include "platform/tween/value_tween.h"

#include "platform/base/single.h"
#include "platform/tween/tween_runner.h"

namespace engine {

EasedTween::EasedTween(TweenTarget target, std::string property, float duration)
    : Tween(std::move(target), duration), m_Property(std::move(property)) {}

EasedTween& EasedTween::SetEase(Ease ease) {
    m_Ease = ease;
    // Show prefers a curve, so it has to go for the ease to count.
    m_Curve.reset();
    return *this;
}

EasedTween& EasedTween::SetCurve(AnimationCurve curve) {
    m_Curve = std::move(curve);
    return *this;
}

void EasedTween::OnBegin() {
    if (!m_Property.empty()) {
        for (const auto& tween : Single<TweenRunner>().FindAll(GetTarget())) {
            auto* rival = dynamic_cast<EasedTween*>(tween.get());
            if (rival && rival->m_Property == m_Property) rival->m_IsWriting = false;
        }
    }
    // Comes after the loop, because FindAll can return this very tween and the loop would then
    // silence it.
    m_IsWriting = true;
}

void EasedTween::Show(float fraction) {
    if (m_IsWriting) Write(m_Curve ? m_Curve->Evaluate(fraction) : Evaluate(m_Ease, fraction));
}

float Interpolate(float from, float to, float t) {
    return Mathf::LerpUnclamped(from, to, t);
}

int Interpolate(int from, int to, float t) {
    // Rounds before truncating, so 2 to 5 at 0.5 gives 3.5 and then 4. The subtraction is in
    // double because the distance between two ints can overflow int.
    return Mathf::TruncateToInt(std::round(from + (static_cast<double>(to) - from) * t));
}

Quaternion Interpolate(Quaternion from, Quaternion to, float t) {
    return Quaternion::SlerpUnclamped(from, to, t);
}

Color32 Interpolate(Color32 from, Color32 to, float t) {
    return Color32(Color::LerpUnclamped(from.ToColor(), to.ToColor(), t));
}

Rect Interpolate(Rect from, Rect to, float t) {
    return {Interpolate(from.Min(), to.Min(), t), Interpolate(from.Size(), to.Size(), t)};
}

}  // namespace engine
