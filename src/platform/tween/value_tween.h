#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/tween/tween.h"

namespace engine {

/// The part of `ValueTween` that is the same for every type of value.
class EasedTween : public Tween {
public:
    EasedTween& SetEase(Ease ease);
    /// A curve from time 0..1 to progress, in place of the ease.
    EasedTween& SetCurve(AnimationCurve curve);

protected:
    EasedTween(TweenTarget target, std::string property, float duration);

    virtual void Write(float progress) = 0;
    void OnBegin() override;

private:
    void Show(float fraction) override;

    std::string m_Property;
    Ease m_Ease = DefaultEase;
    std::optional<AnimationCurve> m_Curve;
    bool m_IsWriting = false;
};

/// The value `t` of the way, also outside 0..1.
float Interpolate(float from, float to, float t);
int Interpolate(int from, int to, float t);
Quaternion Interpolate(Quaternion from, Quaternion to, float t);
Color32 Interpolate(Color32 from, Color32 to, float t);
Rect Interpolate(Rect from, Rect to, float t);
template <class Vector>
Vector Interpolate(Vector from, Vector to, float t) {
    return from + (to - from) * t;
}

/// Takes a value from what it is when the tween begins to another. When a later tween begins on the same property of
/// the same target, this one writes no more, but still completes in its time; `Stop` it to drop its handler too.
template <class T>
class ValueTween : public EasedTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// An empty `property` competes with no other tween.
    ValueTween(TweenTarget target, std::string property, Getter get, Setter set, T to, float duration)
        : EasedTween(std::move(target), std::move(property), duration),
          m_Get(std::move(get)),
          m_Set(std::move(set)),
          m_To(to) {}

    ValueTween& SetFrom(T from) {
        m_From = from;
        m_Get = nullptr;
        return *this;
    }

private:
    void OnBegin() override {
        EasedTween::OnBegin();
        if (m_Get) m_From = m_Get();
    }
    void Write(float progress) override {
        const Setter set = m_Set;  // it may stop the tween
        if (set) set(progress == 1 ? m_To : Interpolate(m_From, m_To, progress));
    }
    void Release() override {
        m_Get = nullptr;
        m_Set = nullptr;
    }

    Getter m_Get;
    Setter m_Set;
    T m_From{};
    T m_To;
};

}  // namespace engine
