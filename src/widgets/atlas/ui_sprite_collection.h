#pragma once

#include "platform/scene/common.h"
#include "platform/ui/graphics/image.h"

/// Names the images below its object as ones that a `UIRuntimeAtlas` takes.
class UISpriteCollection : public Component {
public:
    static void Describe(Fields<UISpriteCollection>& fields);

    /// Found once, and kept until `Clear`.
    const std::vector<Ref<engine::Image>>& Images();
    void Clear() { _imgs.reset(); }

    bool IncludeInactive = true;

private:
    std::optional<std::vector<Ref<engine::Image>>> _imgs;
};
