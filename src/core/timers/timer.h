#pragma once

#include "platform/scene/common.h"

namespace GameBase {

/// After a trigger delay, runs steps: one an update, or one an interval, until its hold time is used up or it is
/// stopped. Whoever owns it feeds it time, usually through a `TimerMgr`. A failing callback reaches that owner.
class Timer {
public:
    using EventHandler = std::function<void()>;
    using EventHandlerPara = std::function<void(const Ref<engine::Object>&)>;

    /// Handlers that run in the order they were added with `+=`.
    template <class Handler>
    class Chain {
    public:
        void operator+=(Handler handler) {
            if (handler) m_Handlers.push_back(std::make_shared<const Handler>(std::move(handler)));
        }

        template <class... Args>
        void operator()(const Args&... args) const {
            // By index, and each in a place of its own: a handler may add another.
            for (size_t i = 0, count = m_Handlers.size(); i < count; ++i) (*m_Handlers[i])(args...);
        }

    private:
        std::vector<std::shared_ptr<const Handler>> m_Handlers;
    };

    /// A negative hold time has no limit; an interval of 0 or less means one step an update.
    Timer(float _fTriggerTime, float _fHoldTime, float _fIntervalTime = -1);
    virtual ~Timer() = default;

    /// Runs from the start again, with the same handlers.
    void Restart(float _fTriggerTime, float _fHoldTime, float _fIntervalTime);
    virtual void Stop() { m_bTricking = false; }
    bool IsFinish() const { return !m_bTricking; }

    void ResetTriggerTime(float time);
    float GetTriggerTime() const { return m_fTriggerTime; }
    /// Negative once the trigger has passed.
    float GetTriggerReleaseTime() const { return m_fTriggerTime - m_fCurTriggerTime; }
    void ResetHoldTime(float time);
    float GetHoldReleaseTime() const { return m_fHoldTime - m_fCurHoldTime; }

    /// Runs the steps that were due before `_fDeltaTime`, and then adds it.
    void Update(float _fDeltaTime);
    /// One step.
    void Do(float _fDeltaTime);

    Chain<EventHandler> EventInit;
    Chain<EventHandler> EventUpdate;
    Chain<EventHandlerPara> EventUpdatePara;
    /// Only when the timer ends inside a step.
    Chain<EventHandler> EventEnd;
    Ref<engine::Object> ParaObject;

protected:
    virtual void OnInit() {}
    virtual void OnEnd() {}
    virtual void OnUpdate(float /*deltaTime*/) {}

    static constexpr double kTolerance = 0.0001;

private:
    void AdvanceHold(float _fDeltaTime);
    void RunIntervalSteps(float _fDeltaTime);

    float m_fTriggerTime;
    float m_fCurTriggerTime;
    float m_fHoldTime;
    float m_fCurHoldTime;
    float m_fIntervalTime;
    float m_fCurIntervalTime;
    bool m_bTricking;
    bool m_bInit;
    bool m_bEnd;
};

}  // namespace GameBase
