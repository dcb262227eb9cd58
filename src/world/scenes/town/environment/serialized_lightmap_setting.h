#pragma once

#include "platform/render/textures/texture2d.h"
#include "platform/scene/common.h"

/// The baked light that was saved with a scene. It is only kept; `SceneLighting` names the lightmaps that are drawn.
class SerializedLightmapSetting : public Component {
public:
    enum class Mode { NonDirectional, CombinedDirectional };

    static void Describe(Fields<SerializedLightmapSetting>& fields);

    std::vector<Ref<engine::Texture2D>> lightmapFar;
    std::vector<Ref<engine::Texture2D>> lightmapNear;
    Mode mode = Mode::NonDirectional;
};

inline EnumNames NamesOf(SerializedLightmapSetting::Mode) {
    using enum SerializedLightmapSetting::Mode;
    return {{"NonDirectional", NonDirectional}, {"CombinedDirectional", CombinedDirectional}};
}
