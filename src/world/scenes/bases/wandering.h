#pragma once

#include "platform/scene/common.h"

/// Where characters stroll to.
namespace Wandering {

/// A random point of the navigation mesh within about `range` of `center`; `center` itself when none is found.
Vector3 RandomPoint(Vector3 center, float range);

}  // namespace Wandering
