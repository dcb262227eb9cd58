/*
 * Keeps one record of the current input in memory shared across a fork, so that a supervising
 * process can hold the run to its limits and still name the input after the run has died. SetUp
 * must come before the fork. The run then calls Begin before each input, which restarts both
 * clocks, while Supervise polls the record until the run ends.
 */
#include "e2e/hostile/attempt.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
using Nanoseconds = std::chrono::nanoseconds;

constexpr size_t kCapacity = 1024;
constexpr std::chrono::seconds kMostProcessorTime = 20s;  // of all the run's threads, in the kernel too
constexpr std::chrono::seconds kMostRealTime = 5min;      // for an input that waits rather than works
constexpr long kMostResidentGiB = 3;
constexpr auto kLookInterval = 50ms;
constexpr auto kTimeForTheStack = 10s;  // after the abort, before the run is killed

/// The run writes, the supervisor reads.
struct Record {
    std::atomic<std::int64_t> processorAtStart{-1};  // none before the first input
    std::atomic<std::int64_t> realAtStart{0};
    char last[kCapacity] = {};
};

Record* record = nullptr;

std::int64_t Now(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return Nanoseconds(std::chrono::seconds(time.tv_sec)).count() + time.tv_nsec;
}

// Resident memory is the second field of statm, counted in pages. If the file cannot be read, the
// result is 0 and no limit is hit.
long ResidentBytes(pid_t run) {
    std::ifstream statm("/proc/" + std::to_string(run) + "/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// Why the run must end, if it must.
std::optional<std::string> Overspent(pid_t run, clockid_t processorClock) {
    // Read once, so that the test for -1 and the subtraction see the same value even if the run
    // begins another input in between.
    const std::int64_t processorAtStart = record->processorAtStart;
    const auto took = [](std::int64_t start, std::int64_t now, std::chrono::seconds most) {
        return Nanoseconds(now - start) > most;
    };
    if (processorAtStart >= 0 && took(processorAtStart, Now(processorClock), kMostProcessorTime)) {
        return "one input took more than " + std::to_string(kMostProcessorTime.count()) + " s of processor time";
    }
    if (took(record->realAtStart, Now(CLOCK_MONOTONIC), kMostRealTime)) {
        return "one input took more than " + std::to_string(kMostRealTime.count()) + " s";
    }
    if (ResidentBytes(run) > (kMostResidentGiB << 30)) {
        return "the run holds more than " + std::to_string(kMostResidentGiB) + " GiB";
    }
    return std::nullopt;
}

}  // namespace

void Attempt::SetUp() {
    // MAP_SHARED makes what the child writes visible to the parent; a private mapping would split
    // at the fork.
    void* shared = mmap(nullptr, sizeof(Record), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    record = new (shared) Record;
    // Startup before the first input thus has a real-time limit too.
    record->realAtStart = Now(CLOCK_MONOTONIC);
}

void Attempt::Begin(std::string_view description) {
    // copy returns the number of characters written, at most 1023, so the terminator always fits
    // and longer descriptions are cut.
    record->last[description.copy(record->last, kCapacity - 1)] = '\0';
    record->processorAtStart = Now(CLOCK_PROCESS_CPUTIME_ID);
    record->realAtStart = Now(CLOCK_MONOTONIC);
}

const char* Attempt::Last() {
    return record->last;
}

int Attempt::Supervise(pid_t run) {
    clockid_t processorClock{};
    // This is the clock that the run reads as CLOCK_PROCESS_CPUTIME_ID, so its start mark can be
    // compared from outside.
    clock_getcpuclockid(run, &processorClock);
    std::optional<Clock::time_point> abortedAt;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(run, &status, WNOHANG);
        // With WNOHANG, 0 means still running. A failed wait gives -1 instead of a status.
        if (ended != 0) return ended == run ? status : -1;
        if (!abortedAt) {
            if (const auto reason = Overspent(run, processorClock)) {
                std::cerr << "The run is ended: " << *reason << ".\n";
                kill(run, SIGABRT);
                abortedAt = Clock::now();
            }
        } else if (Clock::now() - *abortedAt > kTimeForTheStack) {
            // May be sent more than once until waitpid collects the run. The process id stays
            // reserved until then.
            kill(run, SIGKILL);
        }
        std::this_thread::sleep_for(kLookInterval);
    }
}
