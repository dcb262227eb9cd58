#pragma once

#include <string>
#include <typeinfo>

#include "platform/scene/object.h"

namespace engine::script {

/// A bound class as a value: what `typeof` gives.
struct ScriptType {
    const std::type_info* info;
    std::string path;  // of its table, such as "OrvoEngine.Transform"
    /// For a class of engine objects, whether an object is one of them; otherwise null.
    bool (*accepts)(const Object& object);
    bool isComponent = false;  // known once the bindings are installed
};

}  // namespace engine::script
