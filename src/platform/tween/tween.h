#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace engine {

/// What a tween works on. The tween ends quietly, without completing, when that is gone.
class TweenTarget {
public:
    /// Nothing: the tween outlives whoever started it.
    TweenTarget() = default;
    template <class T>
    TweenTarget(const Ref<T>& object) : m_Kind(Kind::Object), m_Object(object) {}
    template <class Record>
    TweenTarget(const std::shared_ptr<Record>& record) : m_Kind(Kind::Record), m_Record(record) {}

    bool IsGone() const;
    /// False when either is nothing or gone.
    bool IsSameAs(const TweenTarget& other) const;
    const Ref<Object>& GetObject() const { return m_Object; }

private:
    enum class Kind { Nothing, Object, Record };

    Kind m_Kind = Kind::Nothing;
    Ref<Object> m_Object;
    std::weak_ptr<const void> m_Record;
};

enum class LoopType { Restart, PingPong };

inline EnumNames NamesOf(LoopType) {
    return {{"Restart", LoopType::Restart}, {"PingPong", LoopType::PingPong}};
}

/// Something that plays out over time: the base of `ValueTween`, `ActionTask` and `TweenChain`. It runs from the moment
/// it is made (see tweens.h), on game time and on inactive objects too, and takes its first step in the next tween
/// phase, so it can be set up meanwhile. Nobody needs to keep it.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int kForever = -1;
    /// What new tweens start with.
    static Ease DefaultEase;

    virtual ~Tween() = default;

    /// The setters return the tween, so that they chain.
    Tween& SetDelay(float seconds);
    /// How many times it plays in all, or `kForever`.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetIgnoreTimeScale(bool ignore);
    /// Replaces the earlier handler.
    Tween& OnCompleted(std::function<void()> handler);

    void Pause() { m_IsPaused = true; }
    void Resume() { m_IsPaused = false; }
    /// Ends it where it is, without its completion handler.
    void Stop();
    /// Jumps to its end and runs its completion handler.
    void Complete();

    /// From its making to its end, also while paused or delayed.
    bool IsRunning() const { return !m_HasEnded && !m_Target.IsGone(); }
    bool IsPaused() const { return m_IsPaused; }
    const TweenTarget& GetTarget() const { return m_Target; }

protected:
    static constexpr double kGoesOn = -1;

    /// Throws for a duration that is no number.
    Tween(TweenTarget target, float duration);

    /// The delay is over.
    virtual void OnBegin() {}
    /// Shows the state at `fraction` of one play.
    virtual void Show(float /*fraction*/) {}
    /// Once in each step in which a play has ended.
    virtual void OnPlayEnded() {}
    /// Lets go of callbacks, which may hold the tween itself.
    virtual void Release() {}

    /// Moves on after the delay, and answers as `Advance` does.
    virtual double Play(double seconds);
    /// Jumps to the state at the end.
    virtual void SkipToEnd();

private:
    friend class TweenChain;
    friend class TweenRunner;

    /// Returns the seconds that are left over after the end, or `kGoesOn`.
    double Advance(double seconds);
    void BeginOnce();
    void Finish();
    float FractionAt(double plays) const;

    TweenTarget m_Target;
    std::function<void()> m_OnCompleted;
    double m_Duration;
    double m_Delay = 0;
    double m_Elapsed = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    bool m_IgnoresTimeScale = false;
    bool m_IsPaused = false;
    bool m_HasBegun = false;
    bool m_HasEnded = false;
    bool m_IsCompleting = false;
    bool m_IsChained = false;
};

}  // namespace engine
