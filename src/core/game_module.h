#pragma once

/// The base of the game modules: plain objects that the game manager steps, in the order they were registered.
class GameModule {
public:
    virtual ~GameModule() = default;

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnScaledFixedUpdate(int /*frame*/) {}
    virtual void OnUnscaledFixedUpdate(int /*frame*/) {}
    virtual void OnLateUpdate() {}
    virtual void Close() {}
};
