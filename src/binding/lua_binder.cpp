/*
 * Gathers the declaring functions handed in by static RegisterBinding objects and runs them
 * against a state's module.
 */
#include "binding/lua_binder.h"

#include "platform/os/clocks.h"
#include "platform/script/binder.h"
#include "platform/script/lua_state.h"

using namespace engine;

namespace {

// A local static is built on first use, so constants in any file can add to it during static
// initialization, whatever order the files are initialized in.
std::vector<void (*)(script::Module&)>& Declarations() {
    static std::vector<void (*)(script::Module&)> declarations;
    return declarations;
}

}  // namespace

RegisterBinding::RegisterBinding(void (*declare)(script::Module&)) {
    Declarations().push_back(declare);
}

void LuaBinder::Bind(LuaState& state) {
    const double start = Clocks::RealSeconds();
    script::Module& module = state.GetBindings();
    for (const auto declare : Declarations()) declare(module);
    // Comes after the loop, when the module holds every declaration.
    module.Install(TableOrder());
    Log::Info("Register lua type cost time: {0}", Format("{0:0.####}", Clocks::RealSeconds() - start));
}
