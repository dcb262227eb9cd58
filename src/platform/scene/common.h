#pragma once

// The scene layer for game code, with the names that nearly every class needs brought into the global namespace.
// The engine's own code includes only what it uses.
#include "platform/base/bytes.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/base/single.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/routines/waits.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Log = engine::Log;
namespace Mathf = engine::Mathf;
namespace Random = engine::Random;
namespace Time = engine::Time;

using engine::AnimationCurve;
using engine::Bounds;
using engine::Bytes;
using engine::Color;
using engine::Color32;
using engine::Component;
using engine::EnumNames;
using engine::Error;
using engine::Fields;
using engine::Format;
using engine::GameObject;
using engine::Inactive;
using engine::LayerMask;
using engine::NextFrame;
using engine::Quaternion;
using engine::Ray;
using engine::Rect;
using engine::Ref;
using engine::RegisterComponent;
using engine::Routine;
using engine::RoutineHandle;
using engine::ScopedConnection;
using engine::Signal;
using engine::Single;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::WaitForEndOfFrame;
using engine::WaitForSeconds;
using engine::WaitUntil;
using engine::WaitWhile;
