/*
 * Builds a Lua chunk of global assignments, in which the `GM_GAMECLIENT` line alone varies, by the
 * answer of the host wiring at the time of the call.
 */
#include "core/lua/lua_define.h"

#include "core/host_wiring.h"
#include "platform/base/strings.h"

namespace OrvoFramework {

std::string LuaDefine::SetClientConst() {
    const std::vector<std::string> lines = {
        "MODULE_GAMECLIENT = true",
        "ENABLE_MULITYLANGUAGE = true",
        "ENABLE_MULITYLANGUAGE_NEW = true",
        "USE_NEW_CHANNEL = true",
        "USE_NEW_REIVEW_MODE = true",
        HostWiring::Get().ShowsGmView() ? "GM_GAMECLIENT = true" : "GM_GAMECLIENT = false",
        "GAMECLIENT_WINDOWS = false",
        "GAMECLIENT_SDKMODE = true",
        "VERSION_1_0_0_OR_NEWER = true",
        "VERSION_1_0_1_OR_NEWER = true",
        "VERSION_1_0_2_OR_NEWER = true",
        "VERSION_1_0_3_OR_NEWER = true",
        "VERSION_1_0_4_OR_NEWER = true",
        "VERSION_1_0_5_OR_NEWER = true",
        "VERSION_1_0_6_OR_NEWER = true",
        "VERSION_2_0_2_OR_NEWER = true",
        "VERSION_2_0_3_OR_NEWER = true",
        "VERSION_2_0_4_OR_NEWER = true",
    };
    engine::Log::Info("Current Version: VERSION_2_0_2_OR_NEWER");
    // `Join` puts line breaks between the entries only, so the last one is added here. Each entry
    // is a whole Lua statement, since nothing but a line break parts it from the next.
    return engine::Join(lines, "\n") + "\n";
}

}  // namespace OrvoFramework
