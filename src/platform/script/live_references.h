#pragma once

namespace engine::script {

/// How many script values native code holds, also those of closed states, to find leaks with.
int CountLiveReferences();

}  // namespace engine::script
