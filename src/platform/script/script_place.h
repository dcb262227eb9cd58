#pragma once

#include <string>

namespace engine {

/// "Panels/Garden.lua:18": the file and line of the innermost script function that is running, for a message about
/// a call that the script made. Empty outside scripts.
std::string RunningScriptPlace();

}  // namespace engine
