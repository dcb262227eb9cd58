#pragma once

#include "core/framework/manager.h"

namespace OrvoFramework {

class ITimerBehaviour {
public:
    virtual ~ITimerBehaviour() = default;
    virtual void TimerUpdate() = 0;
};

/// One subscription to the `TimerManager`.
struct TimerInfo {
    TimerInfo(std::string className, Ref<engine::Object> target) : target(target), className(std::move(className)) {}

    std::int64_t tick = 0;  // how often it has run
    bool stop = false;
    bool isDeleted = false;
    Ref<engine::Object> target;  // an `ITimerBehaviour`
    std::string className;
};

/// Calls its subscribers once a second.
class TimerManager : public Manager {
public:
    using Info = std::shared_ptr<TimerInfo>;

    float GetInterval() const { return interval; }
    /// Takes effect at the next `StartTimer`.
    void SetInterval(float seconds) { interval = seconds; }
    void StartTimer(float seconds);
    void StopTimer();

    void AddTimerEvent(const Info& info);
    void RemoveTimerEvent(const Info& info);
    void StopTimerEvent(const Info& info);
    void ResumeTimerEvent(const Info& info);

private:
    void OnFirstFrame() override;
    void Run();
    bool Has(const Info& info) const;

    float interval = 0;
    std::vector<Info> objects;
};

}  // namespace OrvoFramework
