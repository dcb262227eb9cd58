#pragma once

#include "platform/scene/common.h"

/// The axes along which a scroll view's content snaps.
enum class LerpType { Horizontal, Vertical, Grid };

EnumNames NamesOf(LerpType);

/// Lines the nearest child of a scroll view's content up with an anchor. All places are in the world.
namespace Snapping {

/// Content snaps only once it moves less than this in a frame.
inline constexpr float kSlowEnough = 0.5F;

struct Nearest {
    int index = -1;  // the content has no child
    Vector3 offset;  // from the child to the anchor
};

/// Inactive children count too, and the first of equals wins.
Nearest FindNearestChild(const Transform& content, Vector3 anchor);

/// The part of an offset that lies along the snap axes.
Vector3 Along(LerpType axes, Vector3 offset);

/// Moves the content one smoothing step, from rest, towards its place plus `offset`. Returns the speed of that step.
float Step(Transform& content, Vector3 offset, float smoothTime);

}  // namespace Snapping
