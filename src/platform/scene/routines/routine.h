#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class RoutineRun;

/// The result of a coroutine that spreads its work over frames. It does nothing until it is given to `StartRoutine`
/// or awaited by another routine; a nested one that ends without waiting costs no frame, and its exception reaches
/// the awaiting one. Routines take their arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle parent) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// Names a started routine. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;
    /// Ends it with those nested in it, running their destructors. One that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> m_Run;
};

/// Starts a routine that belongs to no component and lasts until it ends, is stopped or the engine shuts down.
RoutineHandle StartDetachedRoutine(Routine routine);

}  // namespace engine
