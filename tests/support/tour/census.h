#pragma once

#include <map>
#include <string>

/// How many there are of all that a long session could pile up, by a name such as "textures" or "object /UIRoot/Shop".
std::map<std::string, int> TakeCensus();
