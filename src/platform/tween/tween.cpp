/*
 * Drives a tween from delay through its plays to its end. `Advance` takes a step of time, uses up
 * the delay, shows the new progress and, at the end, returns the seconds left over; `Complete`
 * jumps there at once, and `Stop` ends without the completion handler. Handlers may stop the tween
 * or drop the last reference to it, so the flags are set before they run.
 */
#include "platform/tween/tween.h"

#include <cmath>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/single.h"

namespace engine {

Ease Tween::DefaultEase = Ease::QuartIn;

namespace {

const ClassState kTweenState(Tween::DefaultEase);

// Sixty frames of a sixtieth make a second, whatever their rounding.
constexpr double kTolerance = 1e-5;

double CheckedSeconds(float seconds) {
    if (std::isnan(seconds)) throw Error("a tween's time must be a number");
    return std::max(seconds, 0.0F);
}

}  // namespace

bool TweenTarget::IsGone() const {
    return m_Kind != Kind::Nothing && !m_Object && m_Record.expired();
}

bool TweenTarget::IsSameAs(const TweenTarget& other) const {
    if (m_Object) return m_Object == other.m_Object;
    // Two expired records would both lock to null and seem equal, hence the first test.
    return !m_Record.expired() && m_Record.lock() == other.m_Record.lock();
}

Tween::Tween(TweenTarget target, float duration) : m_Target(std::move(target)), m_Duration(CheckedSeconds(duration)) {}

Tween& Tween::SetDelay(float seconds) {
    m_Delay = CheckedSeconds(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // A negative count repeats for ever; 0 counts as 1.
    m_Loops = count < 0 ? kForever : std::max(count, 1);
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    m_IgnoresTimeScale = ignore;
    return *this;
}

Tween& Tween::OnCompleted(std::function<void()> handler) {
    if (!m_HasEnded) m_OnCompleted = std::move(handler);
    return *this;
}

void Tween::Stop() {
    if (std::exchange(m_HasEnded, true)) return;
    // Releasing the callbacks may drop the last other reference; this one keeps the tween alive
    // until the method returns.
    const auto self = shared_from_this();
    m_OnCompleted = nullptr;
    Release();
}

void Tween::Complete() {
    // The flag stops a second completion from within the callbacks of the first.
    if (!IsRunning() || std::exchange(m_IsCompleting, true)) return;
    const auto self = shared_from_this();
    BeginOnce();
    SkipToEnd();
    Finish();
}

double Tween::Advance(double seconds) {
    if (!IsRunning()) {
        Stop();
        return seconds;
    }
    if (m_IsPaused) return kGoesOn;
    if (!m_HasBegun) {
        m_Delay -= seconds;
        if (m_Delay > kTolerance) return kGoesOn;
        // What the delay did not need goes to the play: a delay of 0.5 and a step of 0.6 leave
        // 0.1.
        seconds = std::max(-m_Delay, 0.0);
        BeginOnce();
    }
    const double left = Play(seconds);
    if (left >= 0) Finish();
    return left;
}

double Tween::Play(double seconds) {
    const double before = m_Elapsed;
    m_Elapsed += seconds;
    const double left = m_Elapsed - m_Duration * m_Loops;
    if (m_Loops != kForever && left >= -kTolerance) {
        m_IsCompleting = true;
        SkipToEnd();
        return std::max(left, 0.0);
    }
    // A play of no length that repeats for ever ends once in each step.
    const double plays = m_Duration > 0 ? m_Elapsed / m_Duration : 1;
    Show(FractionAt(plays));
    // Called once a step, however many plays it crossed. The test for 0 comes first and so
    // prevents a division by it.
    if (m_Duration == 0 || std::floor(plays) > std::floor(before / m_Duration)) OnPlayEnded();
    return kGoesOn;
}

void Tween::SkipToEnd() {
    // An even number of there-and-back plays finishes where it began.
    const bool endsAtStart = m_LoopType == LoopType::PingPong && m_Loops % 2 == 0;
    Show(endsAtStart ? 0 : 1);
    OnPlayEnded();
}

float Tween::FractionAt(double plays) const {
    if (m_LoopType == LoopType::Restart) return static_cast<float>(std::fmod(plays, 1));
    // At 1.25 plays this gives 0.75, on the way back; `Restart` gives 0.25.
    return static_cast<float>(1 - std::abs(std::fmod(plays, 2) - 1));
}

void Tween::BeginOnce() {
    if (!std::exchange(m_HasBegun, true)) OnBegin();
}

void Tween::Finish() {
    // Taken out before `Stop` clears it. If the last callback has already stopped the tween, no
    // completion is reported.
    const auto handler = IsRunning() ? std::move(m_OnCompleted) : nullptr;
    Stop();
    if (handler) RunGuarded("a tween's completion", handler);
}

}  // namespace engine
