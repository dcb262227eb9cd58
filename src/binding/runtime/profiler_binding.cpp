#include "binding/lua_binder.h"
#include "platform/script/profiling.h"

const RegisterBinding kProfilerBinding(engine::script::BindScriptProfiler);
