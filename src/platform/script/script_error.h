#pragma once

#include "platform/base/error.h"

namespace engine {

/// A script failed or could not be run. The message carries the Lua error text and its stack.
class ScriptError : public Error {
    using Error::Error;
};

}  // namespace engine
