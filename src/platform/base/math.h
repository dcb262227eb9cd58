#pragma once

// The value types that nearly everything computes with.
#include "platform/base/math/animation_curve.h"
#include "platform/base/math/bounds.h"
#include "platform/base/math/color.h"
#include "platform/base/math/mathf.h"
#include "platform/base/math/matrix4x4.h"
#include "platform/base/math/plane.h"
#include "platform/base/math/quaternion.h"
#include "platform/base/math/random.h"
#include "platform/base/math/ray.h"
#include "platform/base/math/rect.h"
#include "platform/base/math/vector2.h"
#include "platform/base/math/vector3.h"
#include "platform/base/math/vector4.h"
