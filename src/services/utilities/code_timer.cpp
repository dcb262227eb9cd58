/*
 * Runs an action repeatedly and logs its elapsed time and the calling thread's processor time, in
 * total and per call. Running stopwatches live in one shared map, under handles that StartTime
 * gives out and StopTime takes back.
 */
#include "services/utilities/code_timer.h"

#include <map>

#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/os/clocks.h"
#include "platform/os/device.h"
#include "services/utilities/script_heap.h"

using namespace engine;

namespace {

constexpr std::int64_t kNanosecondsPerUnit = 100;

struct Stopwatches {
    Stopwatches() { RaiseThreadPriority(); }

    std::map<int, SystemClock> m_WatchList;
    int lastHandle = 0;
};

}  // namespace

void CodeTimer::Time(const std::string& name, int iteration, const ActionDelegate& action) {
    if (name.empty()) return;
    Log::Info(name);
    // Done before either clock starts, so that the collection's own cost stays out of the figures.
    ScriptHeap::Collect();

    const int watch = StartTime(name);
    const std::int64_t threadStart = GetCurrentThreadTimes();
    for (int i = 0; i < iteration; ++i) action();
    const std::int64_t nanoseconds = (GetCurrentThreadTimes() - threadStart) * kNanosecondsPerUnit;
    const auto milliseconds = static_cast<std::int64_t>(StopTime(watch, name) * 1000);

    // Whole division: 5 ms over 10 calls logs 0. A count of 0 or less gives 0, which avoids a
    // division by zero.
    const auto perCall = [iteration](std::int64_t total) { return iteration > 0 ? total / iteration : 0; };
    Log::Info("\tTime Elapsed:\t\t{0:N0}ms", milliseconds);
    Log::Info("\tTime Elapsed (one time):{0:N0}ms", perCall(milliseconds));
    Log::Info("\tCPU time:\t\t{0:N0}ns", nanoseconds);
    Log::Info("\tCPU time (one time):\t{0:N0}ns", perCall(nanoseconds));
}

void CodeTimer::Time(const std::string& name, int iteration, IAction& action) {
    Time(name, iteration, [&action] { action.Action(); });
}

int CodeTimer::StartTime(const std::string& /*name*/) {
    Stopwatches& watches = Single<Stopwatches>();
    return watches.m_WatchList.try_emplace(++watches.lastHandle).first->first;
}

double CodeTimer::StopTime(int handle, const std::string& /*name*/) {
    // Taking the entry out of the map ends the watch, so a second stop with the same handle finds
    // nothing and gives 0.
    const auto watch = Single<Stopwatches>().m_WatchList.extract(handle);
    return watch ? watch.mapped().RealSeconds() : 0;
}

std::int64_t CodeTimer::GetCurrentThreadTimes() {
    // Half a second gives 5,000,000 units; what is left below a whole unit is cut off.
    return static_cast<std::int64_t>(ThreadProcessorSeconds() * 1e9) / kNanosecondsPerUnit;
}
