/*
 * Registers a plain data component and describes its three fields, two for lightmaps and one for
 * the mode, under the members' own names.
 */
#include "world/scenes/town/environment/serialized_lightmap_setting.h"

namespace {

const RegisterComponent<SerializedLightmapSetting> kSerializedLightmapSettingType("SerializedLightmapSetting");

}  // namespace

void SerializedLightmapSetting::Describe(Fields<SerializedLightmapSetting>& fields) {
    fields.Add("lightmapFar", &SerializedLightmapSetting::lightmapFar)
        .Add("lightmapNear", &SerializedLightmapSetting::lightmapNear)
        .Add("mode", &SerializedLightmapSetting::mode);
}
