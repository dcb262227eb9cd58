#pragma once

#include <functional>

// State that lasts for one run of the engine, so that a process can boot the client twice. Main thread only.
namespace engine {

/// Runs `action` once when the engine shuts down, after the scenes are gone. Later actions run first.
void AtShutdown(std::function<void()> action);

/// Destroys every `Single` and restores every `ClassState`. The engine calls it.
void ResetRunState();

template <class T>
inline T* singleInstance = nullptr;

/// The run's one T, made on first use.
template <class T>
T& Single() {
    if (!singleInstance<T>) {
        singleInstance<T> = new T;
        AtShutdown([] {
            delete singleInstance<T>;
            singleInstance<T> = nullptr;
        });
    }
    return *singleInstance<T>;
}

/// The run's one T if something has asked for it, otherwise null.
template <class T>
T* ExistingSingle() {
    return singleInstance<T>;
}

/// Puts static variables back to their first values at every shutdown. Define it below them, in their file:
///
///     int Door::OpenCount = 0;
///     const engine::ClassState kDoorState(Door::OpenCount);
class ClassState {
public:
    template <class... Variables>
    explicit ClassState(Variables&... variables) {
        (Remember([&variables, first = variables] { variables = first; }), ...);
    }

private:
    static void Remember(std::function<void()> restore);
};

}  // namespace engine
