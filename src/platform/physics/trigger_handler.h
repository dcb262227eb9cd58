#pragma once

namespace engine {

class Collider;

/// For a component that wants to know when a collider of its object overlaps that of another, at least one of the two
/// being a trigger. No rigid body is needed. The calls come in the physics step, while the component is enabled.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when either collider was disabled, but not when one was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

}  // namespace engine
