#pragma once

#include "net/sdk/sdk_keys.h"

/// The keys of the maps that go to and come from the channel SDK.
namespace AttrName {

using namespace SdkKeys;

inline constexpr const char* ZONE_ID = "zone_id";
inline constexpr const char* ZONE_NAME = "zone_name";

}  // namespace AttrName
