#pragma once

namespace engine::script {

class Module;

/// Declares "ScriptProfiler", with which scripts start and stop the module "OrvoEngine.Profiler".
void BindScriptProfiler(Module& module);

}  // namespace engine::script
