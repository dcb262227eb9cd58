/*
 * Drives its subscribers from one repeating call to `Run`, which starts on the component's first
 * frame. Stopping or removing a subscriber only sets a flag on the shared info, and `Run` acts on
 * it.
 */
#include "core/framework/timer_manager.h"

#include "core/app_const.h"

namespace OrvoFramework {
namespace {

constexpr const char* kRunCall = "Run";

const RegisterComponent<TimerManager> kTimerManagerType("TimerManager");

}  // namespace

void TimerManager::OnFirstFrame() {
    StartTimer(AppConst::TimerInterval);
}

void TimerManager::StartTimer(float seconds) {
    // Cancels the current repeat, so that a restart replaces it instead of adding another.
    StopTimer();
    interval = seconds;
    InvokeRepeating(kRunCall, 0, interval, [this] { Run(); });
}

void TimerManager::StopTimer() {
    CancelInvoke(kRunCall);
}

void TimerManager::AddTimerEvent(const Info& info) {
    if (info && !Has(info)) objects.push_back(info);
}

void TimerManager::RemoveTimerEvent(const Info& info) {
    if (Has(info)) info->isDeleted = true;
}

void TimerManager::StopTimerEvent(const Info& info) {
    if (Has(info)) info->stop = true;
}

void TimerManager::ResumeTimerEvent(const Info& info) {
    if (Has(info)) info->stop = false;
}

void TimerManager::Run() {
    // Walks a copy because `TimerUpdate` may add subscribers and so reallocate the list. One added
    // now is first called in the next run; one removed now is skipped at once through its flag.
    for (const Info& info : std::vector(objects)) {
        auto* behaviour = dynamic_cast<ITimerBehaviour*>(info->target.Get());
        if (info->isDeleted || info->stop || !behaviour) continue;
        behaviour->TimerUpdate();
        ++info->tick;
    }
    // Erasing waits until the loop is over. Stopped entries stay, so they can be resumed.
    std::erase_if(objects, [](const Info& info) { return info->isDeleted || !info->target; });
}

bool TimerManager::Has(const Info& info) const {
    return std::ranges::count(objects, info) > 0;
}

}  // namespace OrvoFramework
