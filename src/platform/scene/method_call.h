#pragma once

#include <string>

#include "platform/scene/fields/fields.h"
#include "platform/scene/game_object.h"

namespace engine {

/// An authored call of a method by name, for events that content wires up:
/// {"target": "./Door", "method": "Open", "argument": "slowly"}.
struct MethodCall {
    static void Describe(Fields<MethodCall>& fields);

    /// Does nothing without a target; a method that none of its components has is logged.
    void Invoke() const;

    Ref<GameObject> target;
    std::string method;
    std::string argument;
};

}  // namespace engine
