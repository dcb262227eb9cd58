#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_player.h"

namespace engine {

/// Where an animator stands. Without a controller it is empty.
struct AnimatorStateInfo {
    bool IsName(std::string_view wanted) const { return name == wanted; }

    std::string name;
    float length = 0;          // seconds
    float normalizedTime = 0;  // in lengths; keeps growing past the end
};

/// Runs a controller's state machine on its object. Disabling the component holds it still; deactivating the object
/// takes it back to its first state.
class Animator : public ClipPlayer {
public:
    static void Describe(Fields<Animator>& fields);

    Ref<AnimatorController> GetController() const { return m_Controller; }
    /// Starts over, with the parameters' first values, even when the controller is the same.
    void SetController(Ref<AnimatorController> controller);

    /// An unknown parameter reads as false; setting one gives a warning.
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    /// Jumps to the start of a state. An unknown one gives a warning.
    void Play(std::string_view state);
    /// During a cross-fade, the state that is being left.
    AnimatorStateInfo GetCurrentStateInfo() const;

    void Advance(float deltaTime) override;

    float speed = 1;

private:
    struct Playhead {
        size_t state = 0;
        float seconds = 0;
    };

    void OnDisabled() override;
    const AnimatorState& StateAt(const Playhead& playhead) const;
    bool IsOpen(const AnimatorTransition& transition) const;
    void BeginOpenTransition();
    void Mix(const Playhead& playhead, float weight);

    Ref<AnimatorController> m_Controller;
    AnimatorParameters m_Parameters;  // those that were set
    Playhead m_Current;
    std::optional<Playhead> m_Next;  // during a cross-fade
    float m_FadeTime = 0;
};

}  // namespace engine
