#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Times a piece of code, and logs the figures.
class CodeTimer {
public:
    using ActionDelegate = std::function<void()>;

    class IAction {
    public:
        virtual ~IAction() = default;
        virtual void Action() = 0;
    };

    /// Collects the scripts' garbage, and then measures `iteration` calls. An empty name does nothing.
    static void Time(const std::string& name, int iteration, const ActionDelegate& action);
    static void Time(const std::string& name, int iteration, IAction& action);

    /// Starts a stopwatch, and gives its handle.
    static int StartTime(const std::string& name);
    /// The seconds it ran; 0 for a handle that is not running.
    static double StopTime(int handle, const std::string& name);

    /// The calling thread's processor time, in units of 100 ns.
    static std::int64_t GetCurrentThreadTimes();
};
