#pragma once

#include <vector>

#include "platform/scene/asset.h"

namespace engine {

/// Every asset that is not destroyed, oldest first, to find leaks with.
std::vector<Ref<Asset>> ListLiveAssets();

}  // namespace engine
