#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace engine {

/// Turns the asset references of a content file into objects.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    /// The asset of that kind; a template's kind is `GameObject`. None leaves the field unset, and an exception fails
    /// the load with the field's path added.
    virtual Ref<Object> Resolve(std::string_view reference, ObjectKind kind) = 0;
};

}  // namespace engine
