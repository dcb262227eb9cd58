#pragma once

#include <string>

#include "platform/base/bytes.h"

namespace pack {

/// Whether the file is a Lua script, which the client compiles when it is first required.
bool IsLuaScript(const std::string& path);

/// Compiles the script with the client's own Lua compiler, without running it. Throws a `ContentError` of the form
/// "SOURCE:LINE: what the compiler says" when it does not compile.
void CheckLuaSyntax(const std::string& source, const engine::Bytes& script);

}  // namespace pack
