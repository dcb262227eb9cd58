#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/fields/field_reader.h"

namespace engine {

/// Reads a clip's JSON form, which docs/animation.md describes. Throws `ContentError`.
Ref<AnimationClip> ReadAnimationClip(const FieldReader& document, std::string name);

}  // namespace engine
