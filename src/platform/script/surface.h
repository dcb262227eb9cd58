#pragma once

#include "platform/base/json.h"

namespace engine {

class LuaState;

/// The tables that are bound in `state`, in the order of their installation, for tools and tests.
///
///     table      path, kind ("object", "record", "enumeration" or "library"), base, members
///     member     name, and constant or the forms of call, get and set. One that is written in Lua has none of them.
///     form       hasSelf, parameters (self first), and for a callback constructor callback: what that callback takes
///     parameter  kind, text, acceptsNil, hasDefault, class (a table's path), element, and a callback's parameters
Json DescribeSurface(LuaState& state);

}  // namespace engine
