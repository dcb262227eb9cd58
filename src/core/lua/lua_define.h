#pragma once

#include <string>

namespace OrvoFramework {

class LuaDefine {
public:
    /// The chunk that tells the scripts, through globals, which client they run in.
    static std::string SetClientConst();
};

}  // namespace OrvoFramework
