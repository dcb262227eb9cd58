#pragma once

// The one header of a binding file; docs/scripting.md shows how to write one.
#include "binding/lua_binder.h"
#include "platform/scene/transform.h"
#include "platform/script/binder.h"

namespace script = engine::script;
using script::Direct;
using script::Pick;
