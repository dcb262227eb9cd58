/*
 * Reads a state machine from JSON and checks it before any animator can run it. States refer to
 * each other by name, and a name is looked up by a linear search that gives the number of states
 * when it fails. The checks on the finished machine let animators use the index of a transition's
 * target without testing it.
 */
#include "platform/animation/animator_controller.h"

#include "platform/base/format.h"

namespace engine {
namespace {

void Check(const AnimatorController::Machine& machine, const AnimatorState& state, const FieldReader& document) {
    // The speed divides the clip's length, so 0 is refused along with negative values.
    if (state.speed <= 0) document.Fail(Format("the speed of state \"{0}\" must be above 0", state.name));
    for (const AnimatorTransition& transition : state.transitions) {
        if (machine.IndexOf(transition.to) == machine.states.size()) {
            document.Fail(Format("state \"{0}\" leads to the unknown state \"{1}\"", state.name, transition.to));
        }
        for (const auto& [parameter, value] : transition.when) {
            if (machine.parameters.contains(parameter)) continue;
            document.Fail(Format("state \"{0}\" tests the unknown parameter \"{1}\"", state.name, parameter));
        }
    }
}

}  // namespace

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("to", &AnimatorTransition::to)
        .Add("when", &AnimatorTransition::when)
        .Add("exitTime", &AnimatorTransition::exitTime)
        .Add("duration", &AnimatorTransition::duration);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::name)
        .Add("clip", &AnimatorState::clip)
        .Add("speed", &AnimatorState::speed)
        .Add("transitions", &AnimatorState::transitions);
}

// A 3-second clip at speed 2 lasts 1.5 seconds. A missing clip, or one of length 0, counts as 1
// second before the division, so the result is above 0 and can itself be divided by.
float AnimatorState::GetLength() const {
    return (clip && clip->GetLength() > 0 ? clip->GetLength() : 1) / speed;
}

void AnimatorController::Machine::Describe(Fields<Machine>& fields) {
    fields.Add("parameters", &Machine::parameters).Add("states", &Machine::states);
}

size_t AnimatorController::Machine::IndexOf(std::string_view state) const {
    return std::ranges::find(states, state, &AnimatorState::name) - states.begin();
}

Ref<AnimatorController> AnimatorController::Read(const FieldReader& document, std::string name) {
    Machine machine;
    FieldsOf<Machine>().Read(machine, document);
    // An animator starts at index 0 without looking, so that state has to exist.
    if (machine.states.empty()) document.Fail("a controller needs at least one state");
    // This waits until all states are read, because a transition may lead to a state that is
    // listed later.
    for (const AnimatorState& state : machine.states) Check(machine, state, document);
    const Ref<AnimatorController> controller = CreateAsset<AnimatorController>(std::move(machine));
    controller->SetName(std::move(name));
    return controller;
}

}  // namespace engine
