#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/fields/fields.h"

namespace engine {

using AnimatorParameters = std::map<std::string, bool, std::less<>>;

/// A way out of a state. It is taken once all its conditions hold.
struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    std::string to;
    AnimatorParameters when;
    std::optional<float> exitTime;  // not before this many lengths of the state have played
    float duration = 0;             // seconds of cross-fade
};

/// A state without a clip leaves the object alone and counts as one second long.
struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    /// Seconds, at the state's own speed.
    float GetLength() const;

    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

/// The state machine that an `Animator` runs. It starts in its first state.
class AnimatorController : public Asset {
public:
    /// Reads the JSON form, which docs/animation.md describes. Throws `ContentError`.
    static Ref<AnimatorController> Read(const FieldReader& document, std::string name);

    struct Machine {
        static void Describe(Fields<Machine>& fields);

        /// The number of states when there is none of that name.
        size_t IndexOf(std::string_view state) const;

        AnimatorParameters parameters;  // with their first values
        std::vector<AnimatorState> states;
    };

    explicit AnimatorController(Machine machine) : m_Machine(std::move(machine)) {}

    const Machine& GetMachine() const { return m_Machine; }

private:
    Machine m_Machine;
};

}  // namespace engine
